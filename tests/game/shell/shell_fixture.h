#pragma once
// An engine over the test data and a fresh player folder, with scenes from inline JSON.
#include <string>

#include "game/game_test.h"

namespace hd::test {

class ShellTest : public GameTest {
protected:
    void load(const std::string& json) { load_scene_text(json); }
};

}  // namespace hd::test
