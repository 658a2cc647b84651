#pragma once
// An on/off switch. A change of its state runs its change list, passing the toggle itself.
#include "../callback_list.h"
#include "../ref.h"
#include "graphic.h"
#include "selectable.h"

namespace hd {

class Toggle : public Selectable {
public:
    bool isOn = true;      // write through set_is_on so the change list runs
    Ref<Graphic> graphic;  // the check mark, shown while on
    CallbackList on_value_changed;

    void set_is_on(bool on);
    void set_is_on_without_notify(bool on);
    void Awake() override { show(); }
    static void describe(Describe<Toggle>& d);

protected:
    void clicked() override { set_is_on(!isOn); }

private:
    void show();
};

}  // namespace hd
