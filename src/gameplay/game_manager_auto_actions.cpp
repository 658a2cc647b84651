// GameManager: the automatic door and pick, through the interaction ray on the player's camera.
#include "engine/object.h"
#include "engine/transform.h"
#include "gameplay/game_manager.h"
#include "common/guard.h"
#include "gameplay/player_trigger.h"

namespace hd {

namespace {
// The player's camera is its first child's first child, and carries the interaction ray.
Player_Trigger& camera_trigger(const Player_Data& player) {
    Object& p = need(player.Players, "player_data.Players");
    Transform* first = need(p.transform()->child(0), "the first child of player_data.Players").child(0);
    Object& camera = *need(first, "the first child's first child of player_data.Players").object();
    return need(camera.GetComponent<Player_Trigger>(), "the Player_Trigger on the player's camera");
}
}  // namespace

// The trigger's button runs the item's action list as a press would, each of its operations
// on its own; only finding the trigger is this operation's step.
void GameManager::AutoDoorOpen() {
    Player_Trigger* trigger = nullptr;
    entry("GameManager.AutoDoorOpen", [&] { trigger = &camera_trigger(player_data); });
    if (!trigger) return;
    trigger->Door_Button();
    Door_Sound();  // also when the button found nothing to open
}

void GameManager::AutoPick() {
    Player_Trigger* trigger = nullptr;
    entry("GameManager.AutoPick", [&] { trigger = &camera_trigger(player_data); });
    if (!trigger) return;
    trigger->Pick_Button();
    Pick_Sound();
}

}  // namespace hd
