/*
 * Enters the player's component classes in the type registry, each under its class name as text.
 */
#include "player/player_types.h"

#include "engine/describe.h"
#include "player/counter_scale.h"
#include "player/first_person_controller.h"

namespace hd {

void register_player_types() {
    register_type<FirstPersonController>("FirstPersonController");
    register_type<CounterScale>("CounterScale");
}

}  // namespace hd
