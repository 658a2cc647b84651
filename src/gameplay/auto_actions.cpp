#include "gameplay/auto_actions.h"

#include "common/guard.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_trigger.h"

namespace hd {

namespace {
Player_Trigger& camera_trigger(const Player_Data& player) {
    Object& p = need(player.Players, "player_data.Players");
    Transform* first = need(p.transform()->child(0), "the first child of player_data.Players").child(0);
    Object& camera = *need(first, "the first child's first child of player_data.Players").object();
    return need(camera.get_component<Player_Trigger>(), "the Player_Trigger on the player's camera");
}
}  // namespace

// The trigger's button runs the item's action list as a press would, each of its operations
// on its own; only finding the trigger is this operation's step. The cue follows, also when the
// button found nothing to act on, unless the list has just played it: one opening, one sound.
void AutoActions::AutoDoorOpen() {
    Player_Trigger& trigger = camera_trigger(gm_.player_data);
    const int before = gm_.sounds().door_cues();
    trigger.Door_Button();
    if (gm_.sounds().door_cues() == before) gm_.Door_Sound();
}

void AutoActions::AutoPick() {
    Player_Trigger& trigger = camera_trigger(gm_.player_data);
    const int before = gm_.sounds().pick_cues();
    trigger.Pick_Button();
    if (gm_.sounds().pick_cues() == before) gm_.Pick_Sound();
}

}  // namespace hd
