// The paused state's log line is written as the pause begins, not on every paused frame, so a
// long pause leaves a short log; the door button stays hidden throughout.
#include "engine/log.h"
#include "game/gameplay/game_scene.h"

namespace hd::test {
namespace {

TEST_F(GameScene, ThePausedLineIsWrittenOncePerPause) {
    GameManager& gm = start(0);
    seconds(1);
    LogCapture log;
    for (int pause = 1; pause <= 2; ++pause) {
        gm.Pause_Function();
        gm.ui_setting.Door_open->set_active(true);
        seconds(5);
        EXPECT_EQ(log.count("false............"), size_t(pause));
        EXPECT_FALSE(gm.ui_setting.Door_open->active_self());
        gm.Resume_Function();
        seconds(0.5);
    }
}

}  // namespace
}  // namespace hd::test
