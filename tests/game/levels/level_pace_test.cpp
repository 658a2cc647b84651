// How long each level takes at a person's pace, the figure its time limit is set from: the bot
// walks the level's route with the stick held part way, turns the view at a person's speed,
// looks around before every task and rests on each button a moment before pressing it. Not a
// check (nothing here fails on a time); run it by hand when a level or its route changes:
//   build/tests/game_tests --gtest_also_run_disabled_tests --gtest_filter='*LevelPace*'
#include <cstdio>

#include "game/levels/house_scene.h"
#include "game/levels/walkthrough_routes_later.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

class LevelPace : public HouseScene, public ::testing::WithParamInterface<Route> {
protected:
    // Seconds of the level's clock used by the bot at `pace`, or -1 when it did not finish.
    double seconds_at(WalkthroughBot::Pace pace) {
        const Route& route = GetParam();
        Prefab_Data::Level_Set(route.level);
        Prefab_Data::GamePlay_Demo1_Set(route.level > 0 ? 3 : 0);
        for (auto& p : load(route.level)) ADD_FAILURE() << p;
        frames(1);
        GameManager& gm = *GameManager::instance;
        const float limit = gm.level_data.Level_Time.at(size_t(route.level));
        WalkthroughBot bot(*engine, gm);
        bot.pace = pace;
        if (!bot.until([&] { return gm.player_data.Players->active_self() && !GameManager::Show_CutScene; }, 20))
            return -1;
        for (const RouteStep& s : route.steps)
            if (!bot.run(s)) {
                ADD_FAILURE() << bot.failure;
                return -1;
            }
        if (!bot.until([&] { return gm.ui_setting.Before_Complete_Panel->active_in_hierarchy(); }, 15)) return -1;
        return limit - gm.level_data.Level_Time.at(size_t(route.level));
    }
};

TEST_P(LevelPace, DISABLED_AtAPersonsPace) {
    const double brisk = seconds_at({});
    const double person = seconds_at({.stick = 0.6f, .turn = 0.35f, .look_around = 2.0, .before_press = 0.6});
    std::printf("level %2d: bot %6.1f s, a person's pace %6.1f s\n", GetParam().level + 1, brisk, person);
}

std::string level_name(const ::testing::TestParamInfo<Route>& info) {
    return "Level_" + std::to_string(info.param.level + 1);
}
INSTANTIATE_TEST_SUITE_P(DesignedLevels, LevelPace, ::testing::ValuesIn(routes()), level_name);
INSTANTIATE_TEST_SUITE_P(LaterLevels, LevelPace, ::testing::ValuesIn(later_routes()), level_name);

}  // namespace
}  // namespace hd::test
