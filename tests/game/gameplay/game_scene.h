#pragma once
// The gameplay fixture scene (tests/data/scenes/GamePlay.json: two short levels wired as the
// real scene is) over a fresh player folder, stepped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_trigger.h"
#include "menu/menu_script.h"
#include "player/first_person_controller.h"

namespace hd::test {

// Process-wide state the gameplay scene reads and leaves behind.
inline void reset_gameplay_statics() {
    GameManager::instance = nullptr;
    GameManager::time_start = GameManager::Complete = GameManager::Show_CutScene = false;
    Player_Trigger::Dummy_object = nullptr;
    FirstPersonController::shouldChangePitch = false;
    MenuScript::levelToLoad = 0;
    MenuScript::Family = 0;
}

class GameScene : public ::testing::Test {
protected:
    void SetUp() override {
        reset_gameplay_statics();
        data_dir = std::filesystem::temp_directory_path() /
                   ("homeday-game-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
        std::filesystem::create_directories(data_dir);
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        c.data_dir = data_dir;
        engine = std::make_unique<Engine>(c);
    }
    void TearDown() override {
        engine.reset();
        reset_gameplay_statics();
        std::filesystem::remove_all(data_dir);
    }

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
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(1.0 / 60);
    }
    void seconds(double s) { frames(int(std::lround(s * 60))); }
    Object* find(const std::string& path) {
        Object* o = engine->find(path);
        EXPECT_TRUE(o) << "no object " << path;
        return o;
    }
    bool active(const std::string& path) {
        Object* o = find(path);
        return o && o->activeSelf();
    }

    std::filesystem::path data_dir;
    std::unique_ptr<Engine> engine;
};

}  // namespace hd::test
