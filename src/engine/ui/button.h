#pragma once
// A button: a press released over it runs its click list.
#include "../callback_list.h"
#include "selectable.h"

namespace hd {

class Button : public Selectable {
public:
    CallbackList onClick;

    void Click();  // as a player's click would: nothing unless interactable
    static void describe(Describe<Button>& d);

protected:
    void clicked() override { onClick.Invoke(); }
};

}  // namespace hd
