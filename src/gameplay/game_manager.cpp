// GameManager: the scene start, and every operation handed to the part that does it.
#include "gameplay/game_manager.h"

#include "audio/sound_manger.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/describe.h"
#include "engine/scene_manager.h"

namespace hd {

// Empty until Start has run, so users such as cutscene_Manager and Fall_Guard test it for null
// before calling through it.
Ref<GameManager> GameManager::instance;
// These three flags are static: they belong to no one instance, and a value set during one level
// stays until some code writes it again.
bool GameManager::time_start = false;
// Raised by the clip event Complete_True and read when a cutscene ends or is skipped, where it
// decides between completing the level and returning to play.
bool GameManager::Complete = false;
// Set by CutScene_Show and cleared when a cutscene gives way to play again.
bool GameManager::Show_CutScene = false;

void GameManager::Start() {
    // Set before the start sequence runs, so that anything the sequence sets off can already find
    // the controller through instance.
    instance = this;
    start_.run();
}

// Both calls are made on every update without a test here, so what differs while the game is
// paused has to be decided inside the clock and the navigation.
void GameManager::Update() {
    clock_.tick();
    navigation_.paused_frame();
}

// Ends the navigation's listening while this component still exists, so that no later notification
// reaches a destroyed one.
void GameManager::OnDestroy() { navigation_.stop_listening(); }

void GameManager::volume_Setting() { sounds_.volume_Setting(); }
void GameManager::bg_Sound_Play() { sounds_.bg_Sound_Play(); }
void GameManager::Start_Info_Show() { start_.Start_Info_Show(); }
// The Routine goes back to the caller, and unlike its neighbours this method is not registered as
// an operation in describe.
Routine GameManager::hide_info() { return start_.hide_info(); }
void GameManager::hide_instructions() { start_.hide_instructions(); }
void GameManager::Level_Info_set() { start_.Level_Info_set(); }
void GameManager::Door_Blocker_on() { start_.Door_Blocker_on(); }
// Fall_Guard also calls this to bring a fallen player back, after zeroing her velocity, so it has
// to work in the middle of a level and not just at its start.
void GameManager::Position_Assign() { start_.Position_Assign(); }
void GameManager::Position_change(Object* pos) { start_.Position_change(pos); }
void GameManager::Controll_on() { start_.Controll_on(); }
void GameManager::Controll_off() { start_.Controll_off(); }
void GameManager::Gameplay_Sounds_off() { sounds_.Gameplay_Sounds_off(); }

// Each cue passes the sound's constant together with the operation's own name as text. The two are
// independent, so a cue copied from its neighbour needs both changed.
void GameManager::Level_Complete_Sound() { sounds_.play(LevelSounds::kComplete, "Level_Complete_Sound"); }
void GameManager::Level_Fail_Sound() { sounds_.play(LevelSounds::kFail, "Level_Fail_Sound"); }
void GameManager::Level_Cray_Sound() { sounds_.play(LevelSounds::kCray, "Level_Cray_Sound"); }
// AutoPick calls this only if pick_cues() did not change while the trigger's button ran. If it
// read 3 before and 4 after, the list has already played the cue; if it is still 3, this plays it.
void GameManager::Pick_Sound() { sounds_.play(LevelSounds::kPick, "Pick_Sound"); }
// Follows the same rule as Pick_Sound, with door_cues() as the count AutoDoorOpen compares.
void GameManager::Door_Sound() { sounds_.play(LevelSounds::kDoor, "Door_Sound"); }
void GameManager::Flame() { sounds_.play(LevelSounds::kFlame, "Flame"); }
void GameManager::Button_Click() { sounds_.play(LevelSounds::kClick, "Button_Click"); }
// This cue and the three after it are the ones cutscene clips start through cutscene_Manager. A
// skipped clip leaves them out, because only_presents lists their events.
void GameManager::Morning_Sound() { sounds_.play(LevelSounds::kMorning, "Morning_Sound"); }
void GameManager::Door_Bell() { sounds_.play(LevelSounds::kDoorBell, "Door_Bell"); }
void GameManager::wahing_Machine() { sounds_.play(LevelSounds::kWashingMachine, "wahing_Machine"); }
void GameManager::Baby_Happy() { sounds_.play(LevelSounds::kBabyHappy, "Baby_Happy"); }

void GameManager::Time_Show() { clock_.Time_Show(); }
void GameManager::DisplayTime(float timeToDisplay) { clock_.DisplayTime(timeToDisplay); }
void GameManager::Respwan_Function() { outcome_.Respwan_Function(); }
void GameManager::Ads_Respwan() { outcome_.Ads_Respwan(); }
void GameManager::Yes_Respwan() { outcome_.Yes_Respwan(); }
// Runs the same code as Fail_Function, so turning down a respawn and failing outright can't drift
// apart.
void GameManager::not_respwan_function() { outcome_.Fail_Function(); }
void GameManager::Fail_Function() { outcome_.Fail_Function(); }
// Reached in two ways: from End_CutScene, after it has hidden the cutscene and shown
// excellentJobObj, and directly from a clip's Complete_Function event, which does none of that
// hiding first.
void GameManager::Complete_Function() { outcome_.Complete_Function(); }
void GameManager::CompleteDelay() { outcome_.CompleteDelay(); }
void GameManager::Total_Score_Setting() { outcome_.Total_Score_Setting(); }
void GameManager::Score_Setting() { outcome_.Score_Setting(); }
void GameManager::Double_Coins() { outcome_.Double_Coins(); }
void GameManager::Double_Coins2() { outcome_.Double_Coins2(); }
void GameManager::Get_Coins(int Coins) { outcome_.Get_Coins(Coins); }
void GameManager::No_Thanks() { outcome_.No_Thanks(); }
void GameManager::skipLevel() { outcome_.skipLevel(); }
void GameManager::rewardSkipLevel() { outcome_.rewardSkipLevel(); }

void GameManager::Pause_Function() { navigation_.Pause_Function(); }
void GameManager::Resume_Function() { navigation_.Resume_Function(); }
void GameManager::Home_Function() { navigation_.Home_Function(); }
void GameManager::Restart_Function() { navigation_.Restart_Function(); }
void GameManager::RestartComplete_Function() { navigation_.RestartComplete_Function(); }
void GameManager::Next_Function() { navigation_.Next_Function(); }
void GameManager::Loading_on() { navigation_.Loading_on(); }
void GameManager::ShowLargebanners() { navigation_.ShowLargebanners(); }
void GameManager::HideLargebanners() { navigation_.HideLargebanners(); }
void GameManager::Banner_Show_Panel(bool) {}  // a placeholder the promotion panels bind
void GameManager::inhouse_Ads(std::string url) { navigation_.inhouse_Ads(url); }

void GameManager::AutoDoorOpen() { auto_actions_.AutoDoorOpen(); }
void GameManager::AutoPick() { auto_actions_.AutoPick(); }

// Plays the entry at cutscene_Num and then adds 1, so while a cutscene is on screen the counter is
// one ahead. With cutscene_Num at 0, entry 0 plays and the counter becomes 1; the end then hides
// entry 1 - 1 = 0. Changing the counter during a cutscene would hide the wrong content.
void GameManager::CutScene_Show() { cutscenes_.CutScene_Show(); }
// The skip. It first fires the clip's remaining events that change the level, up to hide_cutscene,
// and only then looks at Complete; if that is set, it goes on through End_CutScene instead of
// returning to play.
void GameManager::hide_CutSCene() { cutscenes_.hide_CutSCene(); }
// The normal end, reached from the clip's hide_cutscene event. With Complete set it leads to
// Complete_Function; otherwise it gives the controls back, shows the player and the level, and
// calls Demo(0).
void GameManager::End_CutScene() { cutscenes_.End_CutScene(); }
void GameManager::Fade_Screen() { cutscenes_.Fade_Screen(); }
// The number is ignored: Demo(0) and Demo(5) do the same.
void GameManager::Demo(int) { tutorial_.Demo(); }
void GameManager::wait_next() { tutorial_.wait_next(); }
void GameManager::one_function() { tutorial_.one_function(); }
void GameManager::Tutorial2() { tutorial_.Tutorial2(); }
void GameManager::Delay() { tutorial_.Delay(); }
void GameManager::two_function() { tutorial_.two_function(); }
void GameManager::pick_show_Demo() { tutorial_.pick_show_Demo(); }
void GameManager::Door_show_Demo() { tutorial_.Door_show_Demo(); }

void GameManager::describe(Describe<GameManager>& d) {
    using G = GameManager;
    // Setter shared by the five computed properties below: it refuses whatever value it is given
    // by returning false and leaves the object untouched.
    const auto read_only = [](G&, const Value&) { return false; };
    d.base<Component>();
    // Registered by the variable's address and not as a member pointer, because there is one for
    // the whole class. The three static flags further down are bound in the same way.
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
        "Auto_info_hide", [](G& g) { return Value::of(g.Auto_info_hide.running()); }, read_only);
    // The pointer is tested before its scene is read, since async is null while no load is
    // pending; the empty Value then has kind None.
    d.property(
        "async", [](G& g) { return g.async ? Value::of(g.async->scene) : Value(); }, read_only);
    d.state("isDoubleCoinsCollected", &G::isDoubleCoinsCollected).state("failied", &G::failied);
    d.field("DemojoystickAnim", &G::DemojoystickAnim);
    // What the parts keep, for the driver to read.
    d.property(
        "completed_level", [](G& g) { return Value::of(g.outcome_.completed_level()); }, read_only);
    d.property(
        "time_limit", [](G& g) { return Value::of(g.clock_.time_limit()); }, read_only);
    d.property(
        "unplayable", [](G& g) { return Value::of(g.check_.unplayable()); }, read_only);

    // What gets registered is the string, not the C++ name, so a method can be renamed as long as
    // its string stays. Odd spellings such as wahing_Machine and Respwan_Function must therefore
    // be kept exactly for whatever looks them up by name.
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
    // Has no method of its own among the cues above: the lambda plays the sound directly, and the
    // operation exists under this string alone.
    d.op("Time_Low_Sound", [](G& g) { g.sounds_.play(LevelSounds::kTimeLow, "Time_Low_Sound"); });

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
    // Banner_Show_Panel is registered although its body is empty, so an entry that names it finds
    // an operation, which then does nothing.
    d.op("HideLargebanners", &G::HideLargebanners).op("Banner_Show_Panel", &G::Banner_Show_Panel);
    d.op("inhouse_Ads", &G::inhouse_Ads);

    d.op("AutoDoorOpen", &G::AutoDoorOpen).op("AutoPick", &G::AutoPick);

    // hide_CutSCene here is the skip, while the clip event hide_cutscene of cutscene_Manager leads
    // to End_CutScene. The strings differ in more than case, and mixing them up would swap the
    // skip with the normal end.
    d.op("CutScene_Show", &G::CutScene_Show)
        .op("hide_CutSCene", &G::hide_CutSCene)
        .op("End_CutScene", &G::End_CutScene);
    // Demo is registered with its int parameter even though the value has no effect, so an entry
    // calling it has the form of a call with one number.
    d.op("Fade_Screen", &G::Fade_Screen).op("Demo", &G::Demo).op("wait_next", &G::wait_next);
    d.op("one_function", &G::one_function).op("Tutorial2", &G::Tutorial2).op("Delay", &G::Delay);
    d.op("two_function", &G::two_function)
        .op("pick_show_Demo", &G::pick_show_Demo)
        .op("Door_show_Demo", &G::Door_show_Demo);
}

}  // namespace hd
