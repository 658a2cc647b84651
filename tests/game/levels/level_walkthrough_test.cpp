// Each designed level can be finished by device input alone, well inside its time limit: the
// bot walks the level's route, presses the door and pick buttons as they show, and the level
// ends on the complete panel with the reward paid and the next level open.
#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/levels/house_scene.h"
#include "game/levels/walkthrough_routes_later.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

class LevelWalkthrough : public HouseScene, public ::testing::WithParamInterface<Route> {
protected:
    // The button on `panel` whose click list calls `op`.
    Object* button_calling(Object* panel, const std::string& op) {
        Object* found = nullptr;
        each_object(panel->transform(), [&](Object* o) {
            if (auto* b = o->get_component<Button>())
                for (auto& e : b->on_click.entries)
                    if (e.op == op && !found) found = o;
        });
        return found;
    }
};

TEST_P(LevelWalkthrough, FinishesWellInsideTheTimeLimit) {
    const Route& route = GetParam();
    const int level = route.level;
    // The level is the highest one open; the tutorial has been seen unless this is the first level.
    Prefab_Data::Level_Set(level);
    if (level > 0) Prefab_Data::GamePlay_Demo1_Set(3);
    const int coins = Prefab_Data::Get_Coin();

    LogCapture log;
    auto problems = load(level);
    for (auto& p : problems) ADD_FAILURE() << p;
    frames(1);
    ASSERT_TRUE(GameManager::instance);
    GameManager& gm = *GameManager::instance;
    const float limit = gm.level_data.Level_Time.at(size_t(level));

    WalkthroughBot bot(*engine, gm);
    // The instructions close after 3 s and the intro plays; then the level is the player's.
    ASSERT_TRUE(bot.until([&] { return gm.player_data.Players->active_self() && !GameManager::Show_CutScene; }, 20));

    for (size_t i = 0; i < route.steps.size(); ++i)
        ASSERT_TRUE(bot.run(route.steps[i])) << "step " << i << ": " << bot.failure;

    Object* before = gm.ui_setting.Before_Complete_Panel.get();
    ASSERT_TRUE(bot.until([&] { return before->active_in_hierarchy(); }, 15))
        << "the ending did not complete the level";
    const float left = gm.level_data.Level_Time.at(size_t(level));
    // Every task done: no ring or glow of one is left on show.
    each_object(gm.level_data.Levels.at(size_t(level))->transform(), [&](Object* o) {
        auto* r = o->get_component<MeshRenderer>();
        const std::string m = r && r->shared_material() ? r->shared_material()->name : "";
        const bool marks = m == "highlight" || m == "highlight_core";
        EXPECT_FALSE(marks && o->active_in_hierarchy()) << o->path() << " still marks a task that is done";
    });
    EXPECT_GT(left, limit * 0.4f) << "finished with " << left << " s of " << limit << " s left";

    ASSERT_TRUE(bot.tap(button_calling(before, "No_Thanks")));
    bot.frame();
    EXPECT_TRUE(gm.ui_setting.Complete_Panel->active_in_hierarchy());
    EXPECT_EQ(Prefab_Data::Get_Coin(), coins + 100);
    // The chain ends after index 14: completing a level past it opens nothing more.
    const int next = level <= 14 ? level + 1 : level;
    EXPECT_EQ(Prefab_Data::Level_Get(), next);
    EXPECT_EQ(MenuScript::levelToLoad, next);
}

// With mouse and keyboard: the pointer is captured while she walks, E opens the doors and the
// left mouse button picks, as a tap on the buttons would.
TEST_F(HouseScene, TheSecondLevelIsFinishedWithTheInteractKeyAndTheMouseButton) {
    Prefab_Data::Level_Set(1);
    Prefab_Data::GamePlay_Demo1_Set(3);
    for (auto& p : load(1)) ADD_FAILURE() << p;
    frames(1);
    GameManager& gm = *GameManager::instance;
    WalkthroughBot bot(*engine, gm);
    bot.door_key = KeyCode::E;
    bot.pick_key = KeyCode::Mouse0;
    ASSERT_TRUE(bot.until([&] { return gm.player_data.Players->active_self() && !GameManager::Show_CutScene; }, 20));
    bot.frame();
    EXPECT_TRUE(engine->input().device().captured());
    const auto all = routes();
    for (const RouteStep& s : all.at(1).steps) ASSERT_TRUE(bot.run(s)) << bot.failure;
    ASSERT_TRUE(bot.until([&] { return gm.ui_setting.Before_Complete_Panel->active_in_hierarchy(); }, 15));
    EXPECT_FALSE(engine->input().device().captured()) << "the panel frees the pointer";
}

std::string level_name(const ::testing::TestParamInfo<Route>& info) {
    return "Level_" + std::to_string(info.param.level + 1);
}
INSTANTIATE_TEST_SUITE_P(DesignedLevels, LevelWalkthrough, ::testing::ValuesIn(routes()), level_name);
INSTANTIATE_TEST_SUITE_P(LaterLevels, LevelWalkthrough, ::testing::ValuesIn(later_routes()), level_name);

}  // namespace
}  // namespace hd::test
