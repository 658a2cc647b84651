/*
 * Matches the drawing of a control to the last used input device, on enable and again on every
 * update. It walks the object and all its descendants and switches only their Graphic components,
 * touching just those whose state differs; the objects themselves stay active.
 */
#include "gameplay/touch_controls_view.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"

namespace hd {

namespace {

void show_graphics(Object* o, bool on) {
    for (auto& c : o->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() != on) g->set_enabled(on);
    for (Transform* t : o->transform()->children()) show_graphics(t->object(), on);
}

}  // namespace

void TouchControlsView::apply() {
    Engine* e = Engine::current();
    if (!e) return;
    show_graphics(object(), e->input().device().last_device() == InputDevice::Touch);
}

void TouchControlsView::describe(Describe<TouchControlsView>& d) { d.base<Component>(); }

}  // namespace hd
