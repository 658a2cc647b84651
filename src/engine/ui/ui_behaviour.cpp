#include "ui_behaviour.h"

#include "../engine.h"
#include "ui_system.h"

namespace hd {

void UiBehaviour::OnDisable() {
    if (Engine* e = Engine::current()) e->ui().forget_pointers_of(this);
}

}  // namespace hd
