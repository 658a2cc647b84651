/*
 * Turns a press and its release into a click, which derived widgets receive through clicked().
 */
#include "selectable.h"

#include "../describe.h"
#include "canvas_group.h"

namespace hd {

bool Selectable::is_interactable() const {
    return interactable && is_active_and_enabled() && groups_allow_interaction(object());
}

void Selectable::pointer_down(const PointerEvent&) { pressed_ = is_interactable(); }

// Interactability is tested again because it may have changed since the press. pressed_ is cleared
// before clicked() runs, so code called from there sees the widget as released.
void Selectable::pointer_up(const PointerEvent&, bool over_self) {
    bool was = pressed_;
    pressed_ = false;
    if (was && over_self && is_interactable()) clicked();
}

void Selectable::describe(Describe<Selectable>& d) {
    d.base<UiBehaviour>();
    d.field("interactable", &Selectable::interactable);
    d.state("pressed", &Selectable::pressed_);
    d.op("SetInteractable", &Selectable::set_interactable);
}

}  // namespace hd
