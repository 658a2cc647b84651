/*
 * When a UI component is disabled, the UI system drops the pointers it held.
 */
#include "ui_behaviour.h"

#include "../describe.h"
#include "../engine.h"
#include "ui_system.h"

namespace hd {

void UiBehaviour::OnDisable() {
    if (Engine* e = Engine::current()) e->ui().forget_pointers_of(this);
}

void UiBehaviour::describe(Describe<UiBehaviour>& d) { d.base<Component>(); }

}  // namespace hd
