/*
 * Prepares a freshly loaded level and holds play back until its introduction is over. run() resets
 * what outlives a scene, picks the level, checks its data, then shows the instructions and places
 * the player. Closing the panel, by button or by the timed routine, goes through
 * hide_instructions, which opens the doors and starts the cutscene. Controll_off and Controll_on
 * switch the controls and the clock together, and other steps such as pause and failure use them
 * too.
 */
#include "gameplay/level_start.h"

#include "engine/audio/audio_listener.h"
#include "engine/engine_call.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "player/first_person_controller.h"
#include "save/access_options.h"
#include "save/level_progress.h"

namespace hd {

void LevelStart::run() {
    AccessOptions::apply_globals();
    AudioListener::set_volume(1.0f);  // pausing left it at 0
    // Static, so a value from the previous scene would otherwise let the clock run during the
    // instructions.
    GameManager::time_start = false;
    gm_.tutorial5 = gm_.tutorial1 = gm_.tutorial2 = gm_.tutorial3 = gm_.tutorial4 = false;
    if (Ads_Manager* a = ads()) {
        a->HideLargeZeltBannerBR();
        a->HideSmallZeltBannerTR();  // the menu's, left up by its level choice
        a->ShowSmallZeltBannerTL();
    }
    level_event("Start_Level", level_progress::chosen());
    // Set before the calls below, because apply_more_time and the later steps index the level's
    // data by it.
    gm_.Level_Num = level_progress::chosen();
    gm_.clock().apply_more_time();
    gm_.navigation().listen_to_focus();
    gm_.volume_Setting();
    gm_.bg_Sound_Play();
    // A level with missing data stops here: no time limit is noted and the player is not placed.
    if (auto missing = gm_.check().missing_level_data(); !missing.empty()) {
        gm_.check().refuse_level(missing);
        return;
    }
    // Comes after apply_more_time, so the stars are measured against the lengthened time, and
    // after the data check, because it indexes Level_Time without a range check.
    gm_.clock().note_time_limit();
    gm_.Start_Info_Show();
    gm_.Position_Assign();
}

// Its failure is its own: the scene start goes on to the placement.
void LevelStart::Start_Info_Show() {
    guarded("GameManager.Start_Info_Show", [&] {
        gm_.Controll_off();
        need(gm_.ui_setting.Start_info_txt, "ui_setting.Start_info_txt")
            .set_text(at(gm_.level_data.L_info, gm_.Level_Num, "level_data.L_info"));
        show(gm_.ui_setting.Start_instructions, "ui_setting.Start_instructions");
        start_auto_hide();
    });
}

void LevelStart::start_auto_hide() {
    // Stopping the earlier routine first means a second call restarts the 3 seconds instead of
    // leaving two routines to close the panel.
    gm_.stop_coroutine(gm_.Auto_info_hide);
    gm_.Auto_info_hide = gm_.start_coroutine(gm_.hide_info());
}

Routine LevelStart::hide_info() {
    co_await wait_realtime(3);                 // also while the game is paused
    call_operation(gm_, "hide_instructions");  // logged as the button's call would be
}

void LevelStart::hide_instructions() {
    // The same button and timer also close a refusal; that path leaves the level instead of
    // starting its cutscene.
    if (gm_.check().unplayable()) {
        gm_.check().leave_unplayable();
        return;
    }
    gm_.Level_Info_set();
    gm_.stop_coroutine(gm_.Auto_info_hide);  // a close by hand is not followed by the automatic one
    gm_.Door_Blocker_on();
    hide(gm_.ui_setting.Start_instructions, "ui_setting.Start_instructions");
    if (gm_.Level_Num < level_progress::kLevelCount) gm_.CutScene_Show();
}

void LevelStart::Level_Info_set() {
    need(gm_.ui_setting.Level_txt, "ui_setting.Level_txt").set_text(std::to_string(gm_.Level_Num + 1));
}

void LevelStart::Door_Blocker_on() {
    // Door_Num holds indices into the scene's one Door_Blocker list, so each level names the
    // blockers it wants gone.
    for (int door : at(gm_.door_setting, gm_.Level_Num, "door_setting").Door_Num)
        need_at(gm_.level_data.Door_Blocker, door, "level_data.Door_Blocker").set_active(false);
}

namespace {
void place(Object& player, Object& spot) {
    player.transform()->set_position(spot.transform()->position());
    player.transform()->set_rotation(spot.transform()->rotation());
}
}  // namespace

void LevelStart::Position_Assign() {
    Object& player = need(gm_.player_data.Players, "player_data.Players");
    place(player, need_at(gm_.level_data.Levels_Position, gm_.Level_Num, "level_data.Levels_Position"));
}

void LevelStart::Position_change(Object* pos) {
    place(need(gm_.player_data.Players, "player_data.Players"), need(pos, "the position object"));
    // Raised only for a move during the level; the placement at the start leaves the flag alone.
    FirstPersonController::shouldChangePitch = true;
}

void LevelStart::Controll_off() {
    // The clock stops before the loop, so it stands still even if a control entry turns out to be
    // missing.
    GameManager::time_start = false;
    auto& controls = gm_.ui_setting.Control_Game;
    for (size_t i = 0; i < controls.size(); ++i) need_at(controls, int(i), "ui_setting.Control_Game").set_active(false);
}

void LevelStart::Controll_on() {
    GameManager::time_start = true;
    auto& controls = gm_.ui_setting.Control_Game;
    for (size_t i = 0; i < controls.size(); ++i) need_at(controls, int(i), "ui_setting.Control_Game").set_active(true);
}

}  // namespace hd
