/*
 * Decides whether the current level has the scene data it needs, and handles the way out when it
 * does not. missing_level_data gathers the gaps as readable phrases without changing anything;
 * refuse_level takes that list, marks the level unplayable, logs it and shows the message;
 * leave_unplayable then loads the menu.
 */
#include "gameplay/level_check.h"

#include "engine/anim/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"

namespace hd {

namespace {
template <class T>
bool has(const std::vector<T>& list, int i) {
    return i >= 0 && size_t(i) < list.size();
}
// The range test comes first, so a bad index never reaches the list; a null reference counts as
// missing too.
template <class T>
bool has_ref(const std::vector<Ref<T>>& list, int i) {
    return has(list, i) && list[size_t(i)];
}
}  // namespace

std::vector<std::string> LevelCheck::missing_level_data() const {
    const int i = gm_.Level_Num;
    const Level_Data& d = gm_.level_data;
    std::vector<std::string> out;
    if (!has(d.L_info, i) || d.L_info[size_t(i)].empty()) out.push_back("no instruction text");
    if (!has(d.Level_Time, i)) out.push_back("no time limit");
    if (!has_ref(d.Levels, i)) out.push_back("no level content");
    if (!has_ref(d.Levels_Position, i)) out.push_back("no start marker");
    if (!has(gm_.door_setting, i)) {
        out.push_back("no door list");
    } else {
        // Door numbers are range-checked as well: door 7 with five blockers gives "no blocker for
        // door 7".
        for (int door : gm_.door_setting[size_t(i)].Door_Num)
            if (!has_ref(d.Door_Blocker, door)) out.push_back("no blocker for door " + std::to_string(door));
    }
    if (!has_ref(d.Level_CutScene, i)) out.push_back("no cutscene content");
    if (!has(gm_.cutscene_setting, i) || gm_.cutscene_setting[size_t(i)].Inner_CutScene.empty()) {
        out.push_back("no cutscene");
        // Stops here because the code below indexes cutscene_setting[i]; the gaps found so far are
        // still returned.
        return out;
    }
    const CutScene_Setting& cs = gm_.cutscene_setting[size_t(i)];
    const Animation* clips = gm_.CutScene_Camera ? gm_.CutScene_Camera->get_component<Animation>() : nullptr;
    for (size_t c = 0; c < cs.Inner_CutScene.size(); ++c) {
        if (!cs.Inner_CutScene[c]) out.push_back("no content for cutscene " + std::to_string(c));
        // Testing the length first keeps the lookup below in range: with three cutscenes and two
        // names, c = 2 is reported as unnamed.
        if (c >= cs.CutScene_Animation.size()) out.push_back("no clip named for cutscene " + std::to_string(c));
        else if (!clips || !clips->get_clip(cs.CutScene_Animation[c]))
            out.push_back("no clip \"" + cs.CutScene_Animation[c] + "\" on the cutscene camera");
    }
    return out;
}

void LevelCheck::refuse_level(const std::vector<std::string>& missing) {
    unplayable_ = true;
    // Level_Num counts from 0, so index 0 reads "Level 1".
    const std::string level = std::to_string(gm_.Level_Num + 1);
    std::string line = "Level " + level + " cannot be played:";
    for (size_t k = 0; k < missing.size(); ++k) line += (k ? ", " : " ") + missing[k];
    Log::error(line);
    guarded("GameManager.refuse_level", [&] {
        gm_.Controll_off();
        need(gm_.ui_setting.Start_info_txt, "ui_setting.Start_info_txt")
            .set_text("Level " + level + " is not ready to play yet. Back to the menu...");
        show(gm_.ui_setting.Start_instructions, "ui_setting.Start_instructions");
    });
    gm_.opening().start_auto_hide();  // the same 3 s as the instructions, or the button
}

void LevelCheck::leave_unplayable() {
    gm_.stop_coroutine(gm_.Auto_info_hide);
    if (gm_.async) return;  // already on the way
    // Restores normal speed before loading, so a paused or slowed clock is not carried into the
    // menu.
    Engine::get().time.time_scale = 1;
    gm_.navigation().start_loading("Menu");
    gm_.ShowLargebanners();
}

}  // namespace hd
