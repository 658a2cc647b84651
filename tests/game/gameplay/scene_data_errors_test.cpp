#include "engine/engine_call.h"
#include "engine/log.h"
#include "game/gameplay/game_scene.h"
#include "gameplay/cutscene_manager.h"

namespace hd::test {

// Missing scene data stops the operation that met it, with the list and index in the log;
// what was done before stays done and the game goes on.
TEST_F(GameScene, ADoorNumberOutsideTheBlockersStopsAfterTheOnesBefore) {
    GameManager& gm = start(0);
    gm.door_setting[0].Door_Num = {1, 7, 0};
    LogCapture log;
    call_operation(gm, "hide_instructions");  // as its button calls it
    EXPECT_TRUE(log.contains("GameManager.hide_instructions: index 7 is outside level_data.Door_Blocker (2 entries)"));
    EXPECT_FALSE(active("/House/Blockers/B1")) << "done before the bad entry";
    EXPECT_TRUE(active("/House/Blockers/B0")) << "after it: not reached";
    EXPECT_TRUE(active("/Canvas/Instructions")) << "the rest of the close is skipped";
    EXPECT_EQ(gm.cutscene_Num, 0);
}

TEST_F(GameScene, AnEmptyReferenceIsNamed) {
    GameManager& gm = start(0);
    gm.ui_setting.Fail_Panel = nullptr;
    LogCapture log;
    call_operation(gm, "not_respwan_function");
    EXPECT_TRUE(log.contains("GameManager.not_respwan_function: ui_setting.Fail_Panel is not set"));
}

TEST_F(GameScene, CutsceneEventsWithoutAControllerAreLogged) {
    start(0);
    GameManager::instance = nullptr;
    LogCapture log;
    find("/CutSceneCamera")->get_component<cutscene_Manager>()->hide_cutscene();
    EXPECT_TRUE(log.contains("cutscene_Manager.hide_cutscene: there is no live GameManager"));
}

}  // namespace hd::test
