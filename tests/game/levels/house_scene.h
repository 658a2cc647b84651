#pragma once
// The real "GamePlay" scene from the game's own assets, over a fresh player folder.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/transform.h"
#include "game/game_test.h"

namespace hd::test {

inline std::filesystem::path house_assets() {
    return std::filesystem::weakly_canonical(std::filesystem::path(__FILE__).parent_path() / "../../../assets");
}

class HouseScene : public GameTest {
protected:
    std::filesystem::path assets() const override { return house_assets(); }

    // Loads the scene for `level` and returns its load problems.
    std::vector<std::string> load(int level = 0) {
        MenuScript::levelToLoad = level;
        return engine->scenes().load_now("GamePlay");
    }
};

// Every object under `t`, depth first.
template <class F>
void each_object(Transform* t, F&& f) {
    f(t->object());
    for (Transform* c : t->children()) each_object(c, f);
}

}  // namespace hd::test
