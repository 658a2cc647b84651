#pragma once
// What every game test starts from: the process-wide state the scenes leave behind put back,
// a fresh player folder and an engine over the test data, stepped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/ads_manager.h"
#include "analytics/analytics.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_trigger.h"
#include "menu/daily_reward_system.h"
#include "menu/menu_script.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/consent_sdk/consent_sdk.h"
#include "platform/device.h"
#include "player/first_person_controller.h"

namespace hd::test {

// The class-level fields of the game's controllers: they outlive scenes, so tests reset them.
inline void reset_game_statics() {
    GameManager::instance = nullptr;
    GameManager::time_start = GameManager::Complete = GameManager::Show_CutScene = false;
    Player_Trigger::Dummy_object = nullptr;
    FirstPersonController::shouldChangePitch = false;
    MenuScript::showAppOpen = true;
    MenuScript::Instance = nullptr;
    MenuScript::Family = MenuScript::Store_Pack_Num = MenuScript::levelToLoad = 0;
    MenuScript::ads_Counter1 = MenuScript::ads_Counter2 = 0;
    MenuScript::Ads_Counter_Family2 = MenuScript::Ads_Counter_Family3 = 0;
    DailyRewardSystem::instance = nullptr;
    DailyRewardSystem::Days_Count = 0;
    Analytics::instance = nullptr;
    Ads_Manager::Instance = nullptr;
    adsdk::AdService::get().reset();
    consent::ConsentService::get().reset();
    device().reset();
}

class GameTest : public ::testing::Test {
protected:
    // The game data the engine reads: the small test scenes unless a fixture wants the game's.
    virtual std::filesystem::path assets() const { return HOMEDAY_TEST_DATA; }

    void SetUp() override {
        reset_game_statics();
        data_dir = std::filesystem::temp_directory_path() /
                   ("homeday-game-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
        std::filesystem::create_directories(data_dir);
        EngineConfig c;
        c.assets_dir = assets();
        c.data_dir = data_dir;
        engine = std::make_unique<Engine>(c);
        engine->scenes().wait_for_parse = true;
        AnalyticsSdk::get().set_events_file(data_dir / kAnalyticsEventsFile);
    }
    void TearDown() override {
        engine.reset();
        AnalyticsSdk::get().set_events_file({});
        reset_game_statics();
        std::filesystem::remove_all(data_dir);
    }

    // Loads a scene from JSON text; every problem fails the test.
    void load_scene_text(const std::string& text, const std::string& name = "inline.json") {
        SceneFile f = parse_scene_text(text, name, assets() / "scenes" / "prefabs");
        for (auto& e : f.errors) ADD_FAILURE() << e;
        if (f.unreadable) return;
        for (auto& e : instantiate_scene(*engine, f, engine->scenes().active())) ADD_FAILURE() << e;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(1.0 / 60);
    }
    void seconds(double s) { frames(int(std::lround(s * 60))); }

    Object* find(const std::string& path) const {
        Object* o = engine->find(path);
        EXPECT_TRUE(o) << "no object " << path;
        return o;
    }
    bool active(const std::string& path) const {
        Object* o = find(path);
        return o && o->active_self();
    }

    std::filesystem::path data_dir;
    std::unique_ptr<Engine> engine;
};

}  // namespace hd::test
