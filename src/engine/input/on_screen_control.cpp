/*
 * Registers a control with the current engine's input while it is enabled; disabling makes it let
 * go of what it holds before it is removed.
 */
#include "on_screen_control.h"

#include "../engine.h"
#include "../ui/canvas_group.h"

namespace hd {

bool OnScreenControl::usable() const { return is_active_and_enabled() && groups_allow_interaction(object()); }

void OnScreenControl::OnEnable() {
    if (Engine* e = Engine::current()) e->input().add_control(this);
}

void OnScreenControl::OnDisable() {
    UiBehaviour::OnDisable();
    release();
    if (Engine* e = Engine::current()) e->input().remove_control(this);
}

}  // namespace hd
