#pragma once
// What a fresh installation starts with, wherever the game is started (the splash, or straight
// into the menu or a level): the sound and music volumes at one half. A value the player has
// saved is never touched.
namespace hd {
void apply_first_run_defaults();
}
