/*
 * Moves two values: the chosen level, held in MenuState, and the highest open level, saved through
 * Prefab_Data.
 */
#include "save/level_progress.h"

#include "common/game_statics.h"
#include "save/prefab_data.h"

namespace hd::level_progress {

int chosen() { return MenuState::levelToLoad; }
// As asked: a level the play scene has no data for is its to refuse, with a message.
void choose(int level) { MenuState::levelToLoad = level; }
int highest_open() { return Prefab_Data::Level_Get(); }
bool in_chain(int level) { return level < kChainEnd; }

int complete() {
    const int done = chosen();
    if (in_chain(done)) {
        choose(done + 1);
        // Replaying level 2 with 5 open chooses 3 and leaves the save alone; finishing 5 opens 6.
        if (highest_open() < chosen()) Prefab_Data::Level_Set(highest_open() + 1);
    }
    return done;
}

// The saved level decides, not the chosen one: at 14 it opens 15, at 15 it refuses.
bool skip_from_level() {
    if (!in_chain(highest_open())) return false;
    choose(chosen() + 1);
    Prefab_Data::Level_Set(highest_open() + 1);
    return true;
}

bool skip_from_menu() {
    if (highest_open() >= kPastTheLast) return false;
    Prefab_Data::Level_Set(highest_open() + 1);
    return true;
}

bool open_up_to(int level) {
    if (highest_open() > level) return false;
    Prefab_Data::Level_Set(level);
    return true;
}

bool has_advert_level(int highest) { return highest + 1 < kLevelCount; }

}  // namespace hd::level_progress
