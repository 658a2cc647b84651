#include "selectable.h"

#include "../describe.h"
#include "canvas_group.h"

namespace hd {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && groups_allow_interaction(object());
}

void Selectable::pointer_down(const PointerEvent&) { pressed_ = IsInteractable(); }

void Selectable::pointer_up(const PointerEvent&, bool over_self) {
    bool was = pressed_;
    pressed_ = false;
    if (was && over_self && IsInteractable()) clicked();
}

void Selectable::describe(Describe<Selectable>& d) {
    d.base<UiBehaviour>();
    d.field("interactable", &Selectable::interactable);
    d.state("pressed", &Selectable::pressed_);
    d.op("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace hd
