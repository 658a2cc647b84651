#include "gameplay/level_tutorial.h"

#include "common/game_statics.h"
#include "engine/anim/animation.h"
#include "engine/engine_call.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "save/prefab_data.h"

namespace hd {

namespace {
// Saved tutorial progress.
constexpr int kNotBegun = 0, kMoveShown = 1, kMoveDone = 2;
constexpr int kFinished = 3;
constexpr double kMoveStepSeconds = 1.5;
constexpr double kLookStepSeconds = 0.8;

// Hint entries the tutorial addresses.
enum Hint { kMoveHint = 0, kLookHint = 1, kPickHint = 2, kDoorHint = 3 };

Object& hint(GameManager& gm, int i) { return need_at(gm.ui_setting.Demo_Game, i, "ui_setting.Demo_Game"); }
Object& control(GameManager& gm, int i) { return need_at(gm.ui_setting.Control_Game, i, "ui_setting.Control_Game"); }
}  // namespace

void LevelTutorial::Demo() {
    if (Prefab_Data::GAmePlay_Demo1_Get() != kNotBegun) {
        gm_.wait_next();
        return;
    }
    if (gm_.tutorial1) return;
    gm_.tutorial1 = true;
    gm_.Controll_off();
    hide(gm_.ui_setting.objective, "ui_setting.objective");
    hint(gm_, kMoveHint).set_active(true);
    control(gm_, 0).set_active(true);  // the one control to use now
    Prefab_Data::GamePlay_Demo1_Set(kMoveShown);
    need(gm_.DemojoystickAnim, "DemojoystickAnim").set_enabled(true);
}

// Walking calls this on every physics step; one run of the movement step is enough, and a
// second one arriving after the look step had finished would put the saved progress back.
void LevelTutorial::wait_next() {
    if (Prefab_Data::GAmePlay_Demo1_Get() == kMoveShown && !gm_.tutorial2 && !gm_.is_invoking("one_function"))
        gm_.Invoke("one_function", kMoveStepSeconds);
}

void LevelTutorial::one_function() {
    gm_.tutorial2 = true;
    hint(gm_, kMoveHint).set_active(false);
    need(gm_.DemojoystickAnim, "DemojoystickAnim").set_enabled(false);
    show(gm_.ui_setting.objective, "ui_setting.objective");
    control(gm_, 0).set_active(true);
    control(gm_, 4).set_active(true);
    GameManager::time_start = true;
    for (int i : {5, 1, 8}) control(gm_, i).set_active(true);
    Prefab_Data::GamePlay_Demo1_Set(kMoveDone);
}

void LevelTutorial::Tutorial2() {
    if (Prefab_Data::GAmePlay_Demo1_Get() != kMoveDone) return;
    gm_.tutorial3 = true;
    hint(gm_, kLookHint).set_active(true);
    control(gm_, 0).set_active(false);
}

void LevelTutorial::Delay() {
    if (Prefab_Data::GAmePlay_Demo1_Get() == kMoveDone && !gm_.tutorial3) gm_.Invoke("two_function", kLookStepSeconds);
}

void LevelTutorial::two_function() {
    gm_.tutorial3 = true;
    gm_.Controll_on();
    show(gm_.ui_setting.objective, "ui_setting.objective");
    hint(gm_, kMoveHint).set_active(false);
    hint(gm_, kLookHint).set_active(false);
    Prefab_Data::GamePlay_Demo1_Set(kFinished);
}

void LevelTutorial::pick_show_Demo() {
    if (gm_.Level_Num != 0 || gm_.tutorial4) return;
    gm_.tutorial4 = true;
    hint(gm_, kPickHint).set_active(true);
}

void LevelTutorial::Door_show_Demo() {
    if (gm_.Level_Num != 0 || gm_.tutorial5) return;
    gm_.tutorial5 = true;
    hint(gm_, kDoorHint).set_active(true);
}

// A failure in the tutorial's step is the tutorial's, not the player's: the player's step goes on.
void LevelTutorial::listen_to_player() {
    PlayerReports::walked = [] {
        if (GameManager* gm = GameManager::instance.get()) guard_call("GameManager", "Demo", [gm] { gm->Demo(0); });
    };
    PlayerReports::looked_vertically = [] {
        GameManager* gm = GameManager::instance.get();
        if (!gm || !gm->tutorial3) return;
        gm->tutorial3 = false;
        guard_call("GameManager", "Delay", [gm] { gm->Delay(); });
    };
}

}  // namespace hd
