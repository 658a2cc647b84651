// A level the scene holds no playable data for never strands the player: one log line names
// the level and what is missing, the instructions panel says it cannot be played, and the
// scene goes back to the menu.
#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/ui/graphic.h"
#include "game/gameplay/game_scene.h"

namespace hd::test {
namespace {

struct BrokenCase {
    const char* name;
    int level;
    std::function<void(GameManager&)> breaks;  // null: the level is simply not in the lists
    const char* logged;
};

class UnplayableLevel : public GameScene {
protected:
    // Starts `c`'s level with its data broken; the controller's start runs over it again.
    GameManager& start_broken(const BrokenCase& c) {
        GameManager& gm = start(c.level);
        if (c.breaks) {
            c.breaks(gm);
            gm.Start();
        }
        return gm;
    }
    std::string message(GameManager& gm) { return gm.ui_setting.Start_info_txt->text; }
    std::string loading(GameManager& gm) {
        const Field* f = gm.type()->field("async");
        Value v = f->get(Registry::self_of(&gm, f->owner));
        return v.kind == Value::Kind::String ? v.s : std::string();
    }
};

TEST_F(UnplayableLevel, SaysWhatIsMissingShowsTheMessageAndGoesBackToTheMenu) {
    const BrokenCase cases[] = {
        {"past the lists", 5, nullptr,
         "Level 6 cannot be played: no instruction text, no time limit, no level content, no start marker, no door "
         "list, no cutscene content, no cutscene"},
        {"no start marker", 1, [](GameManager& gm) { gm.level_data.Levels_Position[1] = nullptr; },
         "Level 2 cannot be played: no start marker"},
        {"no cutscene", 1, [](GameManager& gm) { gm.cutscene_setting[1].Inner_CutScene.clear(); },
         "Level 2 cannot be played: no cutscene"},
        {"a clip the camera lacks", 0,
         [](GameManager& gm) { gm.cutscene_setting[0].CutScene_Animation[1] = "L9_Gone"; },
         "Level 1 cannot be played: no clip \"L9_Gone\" on the cutscene camera"},
        {"a door without a blocker", 1,
         [](GameManager& gm) {
             gm.door_setting[1].Door_Num = {0, 7};
         },
         "Level 2 cannot be played: no blocker for door 7"},
        {"an empty instruction", 0, [](GameManager& gm) { gm.level_data.L_info[0].clear(); },
         "Level 1 cannot be played: no instruction text"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LogCapture log;
        GameManager& gm = start_broken(c);
        EXPECT_EQ(log.count("cannot be played"), 1u);
        EXPECT_TRUE(log.contains(c.logged)) << "logged: " << (log.lines().empty() ? "" : log.lines().back().text);
        EXPECT_TRUE(active("/Canvas/Instructions"));
        EXPECT_EQ(message(gm),
                  "Level " + std::to_string(c.level + 1) + " is not ready to play yet. Back to the menu...");
        EXPECT_FALSE(active("/Canvas/Stick"));
        seconds(3.1);  // the message's time, as the instructions', then the loading screen
        EXPECT_EQ(loading(gm), "Menu");
        EXPECT_TRUE(active("/Canvas/Loading"));
        EXPECT_EQ(gm.cutscene_Num, 0) << "no cutscene starts";
        EXPECT_FALSE(GameManager::time_start);
        EXPECT_EQ(log.count("cannot be played"), 1u);
    }
}

TEST_F(UnplayableLevel, TheButtonLeavesAtOnceAndOnlyOnce) {
    GameManager& gm = start(4);
    gm.hide_instructions();
    EXPECT_EQ(loading(gm), "Menu");
    gm.hide_instructions();
    seconds(3.1);  // the automatic close was cancelled by the press; the load is not started twice
    EXPECT_EQ(loading(gm), "Menu");
}

TEST_F(UnplayableLevel, APlayableLevelMissesNothing) {
    for (int level : {0, 1}) {
        GameManager& gm = start(level);
        EXPECT_TRUE(gm.check().missing_level_data().empty()) << "level index " << level;
    }
}

}  // namespace
}  // namespace hd::test
