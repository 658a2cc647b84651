// GameManager: the automatic door and pick, through the interaction ray on the player's camera.
#include "engine/object.h"
#include "engine/transform.h"
#include "gameplay/game_manager.h"
#include "gameplay/guard.h"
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

void GameManager::AutoDoorOpen() {
    entry("GameManager.AutoDoorOpen", [&] {
        camera_trigger(player_data).Door_Button();
        Door_Sound();  // also when the button found nothing to open
    });
}

void GameManager::AutoPick() {
    entry("GameManager.AutoPick", [&] {
        camera_trigger(player_data).Pick_Button();
        Pick_Sound();
    });
}

}  // namespace hd
