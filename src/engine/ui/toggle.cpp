#include "toggle.h"

#include "../describe.h"
#include "change_list.h"
#include "scene_property.h"

namespace hd {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    invoke_change_list(onValueChanged, this, Value::of(on), Value::of_component(this));
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    show();
}

void Toggle::show() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOn);
}

void Toggle::describe(Describe<Toggle>& d) {
    d.base<Selectable>();
    scene_property(d, "isOn", &Toggle::isOn, &Toggle::SetIsOn);
    d.field("graphic", &Toggle::graphic).field("onValueChanged", &Toggle::onValueChanged);
    d.op("SetIsOn", &Toggle::SetIsOn).op("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace hd
