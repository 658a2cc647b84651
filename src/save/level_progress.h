#pragma once
// Where the player stands in the levels: which level plays next, what finishing or skipping one
// opens, and the highest level open. The chain's bounds are named here once; the menu's
// `levelToLoad`, the level's `Level_Num` and the saved "Level_No" are read and moved through it.
namespace hd::level_progress {

inline constexpr int kLevelCount = 20;  // indices 0 to 19
inline constexpr int kChainEnd = 15;    // the first level the next-level chain does not reach
// The saved highest level may stand one past the last (every level open, after a skip there).
inline constexpr int kPastTheLast = kLevelCount;

int chosen();              // the level the next load of the play scene plays
void choose(int level);    // what the level list or a finished level chooses
int highest_open();        // the saved highest open level (0 while nothing is saved)
bool in_chain(int level);  // finishing it goes on to the next one

// The chosen level is finished: within the chain the next one is chosen and opened (if not
// open yet). Returns the level that was finished.
int complete();
// The skip rewards: the level's skip opens and chooses the next level while the saved level
// lies inside the chain; the menu's opens the next one while any level is still locked.
bool skip_from_level();
bool skip_from_menu();
// The daily gift: every level up to `level` open; false, and nothing written, when more already is.
bool open_up_to(int level);
// The menu's locked level that an advert can open: the one after the highest open, if any.
bool has_advert_level(int highest);

}  // namespace hd::level_progress
