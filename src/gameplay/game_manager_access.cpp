// GameManager: the player's access options in play: more time for every level, and a pause
// when the window loses focus during play.
#include "common/guard.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "platform/device.h"
#include "save/access_options.h"

namespace hd {

// The level's time grows once, at its start: the scene is loaded afresh for every level.
void GameManager::apply_more_time() {
    if (!AccessOptions::load().more_time) return;
    if (Level_Num < 0 || size_t(Level_Num) >= level_data.Level_Time.size()) return;  // the countdown reports it
    level_data.Level_Time[size_t(Level_Num)] *= AccessOptions::kMoreTime;
}

// Only while she plays: the countdown runs, nothing has paused the game and no panel is up.
// The device calls this, not the engine, so its failure is caught here.
void GameManager::focus_changed(bool focused) {
    if (focused || !time_start || Engine::get().time.time_scale == 0) return;
    if (Object* p = ui_setting.Pause_Panel.get(); p && p->active_in_hierarchy()) return;
    if (!AccessOptions::load().pause_on_focus_loss) return;
    Log::info("GameManager: the window lost focus; pausing");
    guarded("GameManager.focus_changed", [&] { pause_game(false); });
}

void GameManager::OnDestroy() {
    if (focus_listener_) device().remove_focus_listener(focus_listener_);
    focus_listener_ = 0;
}

}  // namespace hd
