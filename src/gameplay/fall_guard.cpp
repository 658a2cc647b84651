/*
 * Checks the player's height at each physics step and sends her back to the start once she is
 * below the limit.
 */
#include "gameplay/fall_guard.h"

#include "engine/describe.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "gameplay/game_manager.h"

namespace hd {

void Fall_Guard::FixedUpdate() {
    if (transform()->position().y >= lowest) return;
    GameManager* gm = GameManager::instance.get();
    // With no live controller nothing happens; the next step tries again.
    if (!gm) return;
    Log::info("The player fell out of the house; back to the level's start");
    // Cleared before the move, so she doesn't arrive with her falling speed.
    if (auto* rb = object()->get_component<Rigidbody>()) rb->set_velocity({});
    gm->Position_Assign();
}

void Fall_Guard::describe(Describe<Fall_Guard>& d) {
    d.base<Component>();
    d.field("lowest", &Fall_Guard::lowest);
}

}  // namespace hd
