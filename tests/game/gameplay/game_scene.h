#pragma once
// The gameplay fixture scene (tests/data/scenes/GamePlay.json: two short levels wired as the
// real scene is) over a fresh player folder, stepped by hand.
#include <string>

#include "game/game_test.h"

namespace hd::test {

class GameScene : public GameTest {
protected:
    // Loads the fixture scene and runs its first frame, in which the controller starts.
    GameManager& start(int level = 0) {
        MenuScript::levelToLoad = level;
        auto problems = engine->scenes().load_now("GamePlay");
        for (auto& p : problems) ADD_FAILURE() << p;
        frames(1);
        GameManager* gm = GameManager::instance.get();
        if (!gm) throw std::runtime_error("no GameManager started");
        return *gm;
    }
};

}  // namespace hd::test
