/*
 * Keeps an on/off state and the enabled flag of its graphic in step; a click flips the state
 * through set_is_on.
 */
#include "toggle.h"

#include "../describe.h"
#include "change_list.h"
#include "scene_property.h"

namespace hd {

void Toggle::set_is_on(bool on) {
    // Setting the current state again does nothing, so callbacks run on real changes only.
    if (on == isOn) return;
    set_is_on_without_notify(on);
    // State and graphic are already updated here, so listeners see the new state.
    invoke_change_list(on_value_changed, this, Value::of(on), Value::of_component(this));
}

void Toggle::set_is_on_without_notify(bool on) {
    isOn = on;
    show();
}

void Toggle::show() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOn);
}

void Toggle::describe(Describe<Toggle>& d) {
    d.base<Selectable>();
    scene_property(d, "isOn", &Toggle::isOn, &Toggle::set_is_on);
    d.field("graphic", &Toggle::graphic).field("onValueChanged", &Toggle::on_value_changed);
    d.op("SetIsOn", &Toggle::set_is_on).op("SetIsOnWithoutNotify", &Toggle::set_is_on_without_notify);
}

}  // namespace hd
