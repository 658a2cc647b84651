#pragma once
// The game without a window or sound: frames of exactly 1/60 s on the virtual clock, as fast as
// the machine allows, until the game asks to quit or the process is interrupted.
#include <string>

namespace hd {

class Engine;

// Returns the exit code: 0 after a quit or an interrupt, 2 when the start scene cannot load.
int run_headless(Engine& engine, const std::string& start_scene);

}  // namespace hd
