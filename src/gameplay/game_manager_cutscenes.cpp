// GameManager: cutscenes on the cutscene camera, and the in-level tutorial.
#include "common/game_statics.h"
#include "engine/anim/animation.h"
#include "engine/anim/event_dispatch.h"
#include "engine/engine_call.h"
#include "engine/log.h"
#include "gameplay/cutscene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "save/prefab_data.h"

namespace hd {

namespace {
// The content of the cutscene on screen.
Object& current_inner(GameManager& gm) {
    return need_at(at(gm.cutscene_setting, gm.Level_Num, "cutscene_setting").Inner_CutScene, gm.cutscene_Num - 1,
                   "cutscene_setting.Inner_CutScene");
}

// Saved tutorial progress.
constexpr int kNotBegun = 0, kMoveShown = 1, kMoveDone = 2;
constexpr int kFinished = 3;
constexpr double kMoveStepSeconds = 1.5;
constexpr double kLookStepSeconds = 0.8;

// Hint and control entries the tutorial addresses.
enum Hint { kMoveHint = 0, kLookHint = 1, kPickHint = 2, kDoorHint = 3 };
}  // namespace

void GameManager::CutScene_Show() {
    Controll_off();
    Show_CutScene = true;
    show(ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    hide(ui_setting.pick_btn, "ui_setting.pick_btn");
    need_at(level_data.Level_CutScene, Level_Num, "level_data.Level_CutScene").set_active(true);
    CutScene_Setting& cs = at(cutscene_setting, Level_Num, "cutscene_setting");
    need_at(cs.Inner_CutScene, cutscene_Num, "cutscene_setting.Inner_CutScene").set_active(true);
    Object& camera = need(CutScene_Camera, "CutScene_Camera");
    camera.set_active(true);
    const std::string& clip = at(cs.CutScene_Animation, cutscene_Num, "cutscene_setting.CutScene_Animation");
    Log::info(clip);  // which clip plays, for reading the log
    need(camera.get_component<Animation>(), "the Animation on CutScene_Camera").play(clip);
    cutscene_Num += 1;
}

namespace {
// What playing the clip to its end would still do to the level runs now, in order: every event
// up to its end but those that only show or sound (a fade, a cue). A folded pile the clip
// switches on, or a completion it raises, must not be lost to the skip. False when one of them
// took the cutscene off the screen itself, as a completion does.
bool run_rest_of_clip(const Ref<Object>& camera) {
    Animation* anim = camera ? camera->get_component<Animation>() : nullptr;
    if (!anim) return true;
    const std::vector<AnimationEvent> rest = anim->events_ahead();
    const std::string where = "skipping the clip \"" + (anim->current() ? anim->current()->name : "") + "\"";
    anim->stop();  // nothing of it fires twice
    for (const AnimationEvent& e : rest) {
        if (cutscene_Manager::ends_cutscene(e.op)) break;
        if (cutscene_Manager::only_presents(e.op)) continue;
        fire_animation_event(camera.get(), e, where);
        if (!camera || !camera->active_in_hierarchy()) return false;
    }
    return true;
}
}  // namespace

// Skipping jumps to the cutscene's end, so the world is left as the whole clip leaves it; an
// ending cutscene therefore still completes the level.
void GameManager::hide_CutSCene() {
    if (!run_rest_of_clip(CutScene_Camera)) return;
    if (Complete) {
        End_CutScene();
        return;
    }
    Show_CutScene = false;
    hide(ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    need_at(level_data.Level_CutScene, Level_Num, "level_data.Level_CutScene").set_active(false);
    current_inner(*this).set_active(false);
    show(player_data.Players, "player_data.Players");
    need_at(level_data.Levels, Level_Num, "level_data.Levels").set_active(true);
    Controll_on();
    hide(CutScene_Camera, "CutScene_Camera");
}

void GameManager::End_CutScene() {
    if (Complete) {  // the clip ended the level
        hide(ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
        need_at(level_data.Level_CutScene, Level_Num, "level_data.Level_CutScene").set_active(false);
        current_inner(*this).set_active(false);
        hide(CutScene_Camera, "CutScene_Camera");
        show(ui_setting.excellentJobObj, "ui_setting.excellentJobObj");
        Complete_Function();
        return;
    }
    Show_CutScene = false;
    Controll_on();
    hide(ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    need_at(level_data.Level_CutScene, Level_Num, "level_data.Level_CutScene").set_active(false);
    current_inner(*this).set_active(false);
    show(player_data.Players, "player_data.Players");
    need_at(level_data.Levels, Level_Num, "level_data.Levels").set_active(true);
    hide(CutScene_Camera, "CutScene_Camera");
    Demo(0);
}

void GameManager::Fade_Screen() {
    Object& fade = need(ui_setting.Fade_Screen, "ui_setting.Fade_Screen");
    fade.set_active(false);  // off and on again: its fade plays from the start
    fade.set_active(true);
}

void GameManager::Demo(int) {
    if (Prefab_Data::GAmePlay_Demo1_Get() != kNotBegun) {
        wait_next();
        return;
    }
    if (tutorial1) return;
    tutorial1 = true;
    Controll_off();
    hide(ui_setting.objective, "ui_setting.objective");
    need_at(ui_setting.Demo_Game, kMoveHint, "ui_setting.Demo_Game").set_active(true);
    need_at(ui_setting.Control_Game, 0, "ui_setting.Control_Game").set_active(true);  // the one control to use now
    Prefab_Data::GamePlay_Demo1_Set(kMoveShown);
    need(DemojoystickAnim, "DemojoystickAnim").set_enabled(true);
}

// Walking calls this on every physics step; one run of the movement step is enough, and a
// second one arriving after the look step had finished would put the saved progress back.
void GameManager::wait_next() {
    if (Prefab_Data::GAmePlay_Demo1_Get() == kMoveShown && !tutorial2 && !is_invoking("one_function"))
        Invoke("one_function", kMoveStepSeconds);
}

void GameManager::one_function() {
    tutorial2 = true;
    need_at(ui_setting.Demo_Game, kMoveHint, "ui_setting.Demo_Game").set_active(false);
    need(DemojoystickAnim, "DemojoystickAnim").set_enabled(false);
    show(ui_setting.objective, "ui_setting.objective");
    need_at(ui_setting.Control_Game, 0, "ui_setting.Control_Game").set_active(true);
    need_at(ui_setting.Control_Game, 4, "ui_setting.Control_Game").set_active(true);
    time_start = true;
    for (int i : {5, 1, 8}) need_at(ui_setting.Control_Game, i, "ui_setting.Control_Game").set_active(true);
    Prefab_Data::GamePlay_Demo1_Set(kMoveDone);
}

void GameManager::Tutorial2() {
    if (Prefab_Data::GAmePlay_Demo1_Get() != kMoveDone) return;
    tutorial3 = true;
    need_at(ui_setting.Demo_Game, kLookHint, "ui_setting.Demo_Game").set_active(true);
    need_at(ui_setting.Control_Game, 0, "ui_setting.Control_Game").set_active(false);
}

void GameManager::Delay() {
    if (Prefab_Data::GAmePlay_Demo1_Get() == kMoveDone && !tutorial3) Invoke("two_function", kLookStepSeconds);
}

void GameManager::two_function() {
    tutorial3 = true;
    Controll_on();
    show(ui_setting.objective, "ui_setting.objective");
    need_at(ui_setting.Demo_Game, kMoveHint, "ui_setting.Demo_Game").set_active(false);
    need_at(ui_setting.Demo_Game, kLookHint, "ui_setting.Demo_Game").set_active(false);
    Prefab_Data::GamePlay_Demo1_Set(kFinished);
}

void GameManager::pick_show_Demo() {
    if (Level_Num != 0 || tutorial4) return;
    tutorial4 = true;
    need_at(ui_setting.Demo_Game, kPickHint, "ui_setting.Demo_Game").set_active(true);
}

void GameManager::Door_show_Demo() {
    if (Level_Num != 0 || tutorial5) return;
    tutorial5 = true;
    need_at(ui_setting.Demo_Game, kDoorHint, "ui_setting.Demo_Game").set_active(true);
}

// A failure in the tutorial's step is the tutorial's, not the player's: the player's step goes on.
void GameManager::listen_to_player() {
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
