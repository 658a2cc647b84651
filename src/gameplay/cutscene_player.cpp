#include "gameplay/cutscene_player.h"

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/event_dispatch.h"
#include "engine/log.h"
#include "gameplay/cutscene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"

namespace hd {

namespace {
// The content of the cutscene on screen.
Object& current_inner(GameManager& gm) {
    return need_at(at(gm.cutscene_setting, gm.Level_Num, "cutscene_setting").Inner_CutScene, gm.cutscene_Num - 1,
                   "cutscene_setting.Inner_CutScene");
}

Object& level_cutscene(GameManager& gm) {
    return need_at(gm.level_data.Level_CutScene, gm.Level_Num, "level_data.Level_CutScene");
}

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

void CutscenePlayer::CutScene_Show() {
    gm_.Controll_off();
    GameManager::Show_CutScene = true;
    show(gm_.ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    hide(gm_.ui_setting.pick_btn, "ui_setting.pick_btn");
    level_cutscene(gm_).set_active(true);
    CutScene_Setting& cs = at(gm_.cutscene_setting, gm_.Level_Num, "cutscene_setting");
    need_at(cs.Inner_CutScene, gm_.cutscene_Num, "cutscene_setting.Inner_CutScene").set_active(true);
    Object& camera = need(gm_.CutScene_Camera, "CutScene_Camera");
    camera.set_active(true);
    const std::string& clip = at(cs.CutScene_Animation, gm_.cutscene_Num, "cutscene_setting.CutScene_Animation");
    Log::info(clip);  // which clip plays, for reading the log
    need(camera.get_component<Animation>(), "the Animation on CutScene_Camera").play(clip);
    gm_.cutscene_Num += 1;
}

// Skipping jumps to the cutscene's end, so the world is left as the whole clip leaves it; an
// ending cutscene therefore still completes the level.
void CutscenePlayer::hide_CutSCene() {
    if (!run_rest_of_clip(gm_.CutScene_Camera)) return;
    if (GameManager::Complete) {
        gm_.End_CutScene();
        return;
    }
    GameManager::Show_CutScene = false;
    hide(gm_.ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    level_cutscene(gm_).set_active(false);
    current_inner(gm_).set_active(false);
    back_to_play();
    gm_.Controll_on();
    hide(gm_.CutScene_Camera, "CutScene_Camera");
}

void CutscenePlayer::End_CutScene() {
    if (GameManager::Complete) {  // the clip ended the level
        hide(gm_.ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
        level_cutscene(gm_).set_active(false);
        current_inner(gm_).set_active(false);
        hide(gm_.CutScene_Camera, "CutScene_Camera");
        show(gm_.ui_setting.excellentJobObj, "ui_setting.excellentJobObj");
        gm_.Complete_Function();
        return;
    }
    GameManager::Show_CutScene = false;
    gm_.Controll_on();
    hide(gm_.ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    level_cutscene(gm_).set_active(false);
    current_inner(gm_).set_active(false);
    back_to_play();
    hide(gm_.CutScene_Camera, "CutScene_Camera");
    gm_.Demo(0);
}

void CutscenePlayer::back_to_play() {
    show(gm_.player_data.Players, "player_data.Players");
    need_at(gm_.level_data.Levels, gm_.Level_Num, "level_data.Levels").set_active(true);
}

void CutscenePlayer::Fade_Screen() {
    Object& fade = need(gm_.ui_setting.Fade_Screen, "ui_setting.Fade_Screen");
    fade.set_active(false);  // off and on again: its fade plays from the start
    fade.set_active(true);
}

}  // namespace hd
