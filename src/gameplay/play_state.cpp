/*
 * Answers questions about the level by reading the controller's current values at each call,
 * keeping no copy that could go stale.
 */
#include "gameplay/play_state.h"

#include "engine/object.h"
#include "gameplay/game_manager.h"

namespace hd {

bool PlayState::clock_runs() const { return GameManager::time_start; }
bool PlayState::cutscene_on() const { return GameManager::Show_CutScene; }
bool PlayState::completed() const { return GameManager::Complete; }
int PlayState::level() const { return gm_.Level_Num; }

Object* PlayState::level_content() const {
    const auto& levels = gm_.level_data.Levels;
    // A negative or too large index gives null, as does an empty entry.
    if (gm_.Level_Num < 0 || size_t(gm_.Level_Num) >= levels.size()) return nullptr;
    return levels[size_t(gm_.Level_Num)].get();
}

}  // namespace hd
