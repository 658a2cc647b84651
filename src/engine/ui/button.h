#pragma once
// A button: a press released over it runs its click list.
#include <string>

#include "../callback_list.h"
#include "selectable.h"

namespace hd {

class Button : public Selectable {
public:
    CallbackList on_click;
    // The key that presses it when it is the topmost such button shown: "Back", "Pause" or
    // "Interact" (see DeviceInput); empty for none.
    std::string shortcut;

    void click();  // as a player's click would: nothing unless interactable
    static void describe(Describe<Button>& d);

protected:
    void clicked() override { on_click.Invoke(); }
};

}  // namespace hd
