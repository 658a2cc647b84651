// GameManager: the automatic door and pick, through the interaction ray on the player's camera.
#include "common/guard.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_trigger.h"

namespace hd {

namespace {
// The player's camera is its first child's first child, and carries the interaction ray.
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
void GameManager::AutoDoorOpen() {
    Player_Trigger& trigger = camera_trigger(player_data);
    const int before = door_cues_;
    trigger.Door_Button();
    if (door_cues_ == before) Door_Sound();
}

void GameManager::AutoPick() {
    Player_Trigger& trigger = camera_trigger(player_data);
    const int before = pick_cues_;
    trigger.Pick_Button();
    if (pick_cues_ == before) Pick_Sound();
}

}  // namespace hd
