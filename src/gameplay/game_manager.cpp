// GameManager: the scene start, the play screen's controls and the sound cues.
#include "gameplay/game_manager.h"

#include "audio/sound_manger.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/engine_call.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "gameplay/scene_steps.h"
#include "platform/device.h"
#include "player/first_person_controller.h"
#include "save/access_options.h"
#include "save/level_progress.h"
#include "save/prefab_data.h"

namespace hd {

Ref<GameManager> GameManager::instance;
bool GameManager::time_start = false;
bool GameManager::Complete = false;
bool GameManager::Show_CutScene = false;

void GameManager::Start() {
    instance = this;
    AccessOptions::apply_globals();
    AudioListener::set_volume(1.0f);  // pausing left it at 0
    time_start = false;
    tutorial5 = tutorial1 = tutorial2 = tutorial3 = tutorial4 = false;
    if (Ads_Manager* a = ads()) {
        a->HideLargeZeltBannerBR();
        a->ShowSmallZeltBannerTL();
    }
    level_event("Start_Level", level_progress::chosen());
    Level_Num = level_progress::chosen();
    apply_more_time();
    if (!focus_listener_) focus_listener_ = device().add_focus_listener([this](bool f) { focus_changed(f); });
    volume_Setting();
    bg_Sound_Play();
    if (auto missing = missing_level_data(); !missing.empty()) {
        refuse_level(missing);
        return;
    }
    time_limit_ = level_data.Level_Time[size_t(Level_Num)];
    Start_Info_Show();
    Position_Assign();
}

void GameManager::volume_Setting() {
    need(audiosource, "audiosource").volume = Prefab_Data::Get_Sound();
    need(audiosource_music, "audiosource_music").volume = Prefab_Data::Get_Music();
    for (size_t i = 0; i < audiosource_etc.size(); ++i)
        need_at(audiosource_etc, int(i), "audiosource_etc").volume = Prefab_Data::Get_Sound();
}

void GameManager::bg_Sound_Play() {
    if (!soundmanger) {
        Log::error("GameManager.bg_Sound_Play: soundmanger is not set");
        return;
    }
    soundmanger->bg_music_play(audiosource_music.get(), 0);
}

// Its failure is its own: the scene start goes on to the placement.
void GameManager::Start_Info_Show() {
    guarded("GameManager.Start_Info_Show", [&] {
        Controll_off();
        need(ui_setting.Start_info_txt, "ui_setting.Start_info_txt")
            .set_text(at(level_data.L_info, Level_Num, "level_data.L_info"));
        show(ui_setting.Start_instructions, "ui_setting.Start_instructions");
        stop_coroutine(Auto_info_hide);
        Auto_info_hide = start_coroutine(hide_info());
    });
}

Routine GameManager::hide_info() {
    co_await wait_realtime(3);                   // also while the game is paused
    call_operation(*this, "hide_instructions");  // logged as the button's call would be
}

void GameManager::hide_instructions() {
    if (unplayable_) {
        leave_unplayable();
        return;
    }
    Level_Info_set();
    stop_coroutine(Auto_info_hide);  // a close by hand is not followed by the automatic one
    Door_Blocker_on();
    hide(ui_setting.Start_instructions, "ui_setting.Start_instructions");
    if (Level_Num < level_progress::kLevelCount) CutScene_Show();
}

void GameManager::Level_Info_set() {
    need(ui_setting.Level_txt, "ui_setting.Level_txt").set_text(std::to_string(Level_Num + 1));
}

void GameManager::Door_Blocker_on() {
    for (int door : at(door_setting, Level_Num, "door_setting").Door_Num)
        need_at(level_data.Door_Blocker, door, "level_data.Door_Blocker").set_active(false);
}

namespace {
void place(Object& player, Object& spot) {
    player.transform()->set_position(spot.transform()->position());
    player.transform()->set_rotation(spot.transform()->rotation());
}
}  // namespace

void GameManager::Position_Assign() {
    Object& player = need(player_data.Players, "player_data.Players");
    place(player, need_at(level_data.Levels_Position, Level_Num, "level_data.Levels_Position"));
}

void GameManager::Position_change(Object* pos) {
    place(need(player_data.Players, "player_data.Players"), need(pos, "the position object"));
    FirstPersonController::shouldChangePitch = true;
}

void GameManager::Controll_off() {
    time_start = false;
    for (size_t i = 0; i < ui_setting.Control_Game.size(); ++i)
        need_at(ui_setting.Control_Game, int(i), "ui_setting.Control_Game").set_active(false);
}

void GameManager::Controll_on() {
    time_start = true;
    for (size_t i = 0; i < ui_setting.Control_Game.size(); ++i)
        need_at(ui_setting.Control_Game, int(i), "ui_setting.Control_Game").set_active(true);
}

void GameManager::Gameplay_Sounds_off() {
    for (size_t i = 0; i < audiosource_etc.size(); ++i)
        need_at(audiosource_etc, int(i), "audiosource_etc").set_enabled(false);
}

// A missing bank or clip is logged and stays silent: a sound never stops the step that asked for it.
void GameManager::play_cue(int index, const char* op) {
    if (!soundmanger) {
        Log::error(std::string("GameManager.") + op + ": soundmanger is not set");
        return;
    }
    soundmanger->btn_Sound_play(audiosource.get(), index);
}

void GameManager::Level_Complete_Sound() { play_cue(0, "Level_Complete_Sound"); }
void GameManager::Level_Fail_Sound() { play_cue(1, "Level_Fail_Sound"); }
void GameManager::Level_Cray_Sound() { play_cue(2, "Level_Cray_Sound"); }
void GameManager::Pick_Sound() {
    ++pick_cues_;
    play_cue(3, "Pick_Sound");
}
void GameManager::Door_Sound() {
    ++door_cues_;
    Log::info("DoorSound");
    play_cue(4, "Door_Sound");
}
void GameManager::Flame() { play_cue(5, "Flame"); }
void GameManager::Button_Click() { play_cue(6, "Button_Click"); }
void GameManager::Morning_Sound() { play_cue(7, "Morning_Sound"); }
void GameManager::Door_Bell() { play_cue(8, "Door_Bell"); }
void GameManager::wahing_Machine() { play_cue(9, "wahing_Machine"); }
void GameManager::Baby_Happy() { play_cue(10, "Baby_Happy"); }
void GameManager::Time_Low_Sound() { play_cue(11, "Time_Low_Sound"); }

void GameManager::describe(Describe<GameManager>& d) {
    using G = GameManager;
    d.base<Component>();
    d.static_field("instance", &instance);
    d.field("soundmanger", &G::soundmanger).field("audiosource", &G::audiosource);
    d.field("audiosource_music", &G::audiosource_music).field("audiosource_etc", &G::audiosource_etc);
    d.field("ui_setting", &G::ui_setting).field("player_data", &G::player_data).field("level_data", &G::level_data);
    d.field("cutscene_setting", &G::cutscene_setting).field("door_setting", &G::door_setting);
    d.field("CutScene_Camera", &G::CutScene_Camera).field("cutscene_Num", &G::cutscene_Num);
    d.field("Level_Num", &G::Level_Num).field("Fail", &G::Fail);
    d.static_field("time_start", &time_start)
        .static_field("Complete", &Complete)
        .static_field("Show_CutScene", &Show_CutScene);
    d.field("tutorial1", &G::tutorial1).field("tutorial2", &G::tutorial2).field("tutorial3", &G::tutorial3);
    d.field("tutorial4", &G::tutorial4).field("tutorial5", &G::tutorial5);
    // Auto_info_hide reads as whether the automatic close is still pending; async as the scene
    // the pending load brings, null when none.
    d.property(
        "Auto_info_hide", [](G& g) { return Value::of(g.Auto_info_hide.running()); },
        [](G&, const Value&) { return false; });
    d.property(
        "async", [](G& g) { return g.async ? Value::of(g.async->scene) : Value(); },
        [](G&, const Value&) { return false; });
    d.state("isDoubleCoinsCollected", &G::isDoubleCoinsCollected).state("failied", &G::failied);
    d.field("DemojoystickAnim", &G::DemojoystickAnim);
    d.state("completed_level", &G::completed_level_)
        .state("time_limit", &G::time_limit_)
        .state("unplayable", &G::unplayable_);

    d.op("volume_Setting", &G::volume_Setting).op("bg_Sound_Play", &G::bg_Sound_Play);
    d.op("Start_Info_Show", &G::Start_Info_Show).op("hide_instructions", &G::hide_instructions);
    d.op("Level_Info_set", &G::Level_Info_set).op("Door_Blocker_on", &G::Door_Blocker_on);
    d.op("Position_Assign", &G::Position_Assign).op("Position_change", &G::Position_change);
    d.op("Controll_on", &G::Controll_on).op("Controll_off", &G::Controll_off);
    d.op("Gameplay_Sounds_off", &G::Gameplay_Sounds_off);
    d.op("Level_Complete_Sound", &G::Level_Complete_Sound).op("Level_Fail_Sound", &G::Level_Fail_Sound);
    d.op("Level_Cray_Sound", &G::Level_Cray_Sound).op("Pick_Sound", &G::Pick_Sound).op("Door_Sound", &G::Door_Sound);
    d.op("Flame", &G::Flame).op("Button_Click", &G::Button_Click).op("Morning_Sound", &G::Morning_Sound);
    d.op("Door_Bell", &G::Door_Bell).op("wahing_Machine", &G::wahing_Machine).op("Baby_Happy", &G::Baby_Happy);
    d.op("Time_Low_Sound", &G::Time_Low_Sound);

    d.op("Time_Show", &G::Time_Show).op("DisplayTime", &G::DisplayTime);
    d.op("Respwan_Function", &G::Respwan_Function).op("Ads_Respwan", &G::Ads_Respwan);
    d.op("Yes_Respwan", &G::Yes_Respwan).op("not_respwan_function", &G::not_respwan_function);
    d.op("Fail_Function", &G::Fail_Function).op("Complete_Function", &G::Complete_Function);
    d.op("CompleteDelay", &G::CompleteDelay);
    d.op("Total_Score_Setting", &G::Total_Score_Setting).op("Score_Setting", &G::Score_Setting);
    d.op("Double_Coins", &G::Double_Coins).op("Double_Coins2", &G::Double_Coins2).op("Get_Coins", &G::Get_Coins);
    d.op("No_Thanks", &G::No_Thanks).op("skipLevel", &G::skipLevel).op("rewardSkipLevel", &G::rewardSkipLevel);

    d.op("Pause_Function", &G::Pause_Function).op("Resume_Function", &G::Resume_Function);
    d.op("Home_Function", &G::Home_Function).op("Restart_Function", &G::Restart_Function);
    d.op("RestartComplete_Function", &G::RestartComplete_Function).op("Next_Function", &G::Next_Function);
    d.op("Loading_on", &G::Loading_on).op("ShowLargebanners", &G::ShowLargebanners);
    d.op("HideLargebanners", &G::HideLargebanners).op("Banner_Show_Panel", &G::Banner_Show_Panel);
    d.op("inhouse_Ads", &G::inhouse_Ads);

    d.op("AutoDoorOpen", &G::AutoDoorOpen).op("AutoPick", &G::AutoPick);

    d.op("CutScene_Show", &G::CutScene_Show)
        .op("hide_CutSCene", &G::hide_CutSCene)
        .op("End_CutScene", &G::End_CutScene);
    d.op("Fade_Screen", &G::Fade_Screen).op("Demo", &G::Demo).op("wait_next", &G::wait_next);
    d.op("one_function", &G::one_function).op("Tutorial2", &G::Tutorial2).op("Delay", &G::Delay);
    d.op("two_function", &G::two_function)
        .op("pick_show_Demo", &G::pick_show_Demo)
        .op("Door_show_Demo", &G::Door_show_Demo);
}

}  // namespace hd
