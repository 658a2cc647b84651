// GameManager: the countdown, time-out and respawn, failure, completion and its rewards.
#include <cmath>
#include <cstdio>

#include "common/advert_hooks.h"
#include "engine/engine.h"
#include "engine/engine_call.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "menu/star_row.h"
#include "platform/device.h"
#include "save/level_progress.h"
#include "save/prefab_data.h"

namespace hd {

namespace {
constexpr int kLevelReward = 100;
constexpr float kRespawnSeconds = 20.0f;
constexpr double kPraiseSeconds = 2.0;
constexpr float kTimeLowSeconds = 10;  // the clock ticks once the countdown passes this

// Records the reward kind and asks for a rewarded advert, when online and adverts exist;
// otherwise the player is told there is no video.
void ask_reward(VideoCondition kind) {
    Ads_Manager* a = ads();
    if (!device().reachable() || !a) {
        Ads_Manager::no_video_notice();
        return;
    }
    // The kind is stored before the advert is requested, because it tells apart the payouts that
    // listen_to_adverts registers, one for each kind.
    a->videoCondition = kind;
    a->ShowTalvoRewardVideo();
}
}  // namespace

// Runs the countdown while time_start is set, then deals with pausing. A time scale of 0 is what
// counts as paused; pause_logged_ keeps the log to one line per pause and is cleared by the first
// frame that runs again.
void GameManager::Update() {
    if (time_start) Time_Show();
    const bool paused = Engine::get().time.time_scale == 0;
    if (!paused) pause_logged_ = false;
    if (paused) {
        if (!pause_logged_) Log::info("false............");  // once as the pause begins, not every frame
        pause_logged_ = true;
        // Repeated on every paused frame, so a door button switched on during the pause is hidden
        // again on the next one.
        hide(need(instance, "GameManager.instance").ui_setting.Door_open, "ui_setting.Door_open");
    }
}

// Counts down directly in the level's entry of Level_Time, so whatever is left there is also what
// the stars are worked out from. The frame that crosses zero only shows 0; the frame after it
// takes the time-out path below.
void GameManager::Time_Show() {
    float& left = at(level_data.Level_Time, Level_Num, "level_data.Level_Time");
    if (left > 0) {
        const float before = left;
        left -= float(Engine::get().time.delta_time);
        // True only on the frame that crosses the mark, for example from 10.01 to 9.99, so the
        // sound starts once per descent. A respawn lifts the time to 20 s, and the crossing can
        // then happen again.
        if (before > kTimeLowSeconds && left <= kTimeLowSeconds) Time_Low_Sound();
        DisplayTime(left < 0 ? 0 : left);
        return;
    }
    // The countdown stops before the outcome runs, or Update would call the outcome again on the
    // next frame. Clearing the overshoot makes a respawn worth its full 20 s.
    time_start = false;
    left = 0;
    // Fail is set by the first time-out, which offers the respawn; a second time-out goes straight
    // to the failure panel.
    if (Fail) Fail_Function();
    else Respwan_Function();
}

// Rounds down to whole seconds: 75.9 gives 1 minute and 15 seconds, "01:15". The last fraction of
// a second therefore reads "00:00" while the countdown is still running.
std::string GameManager::countdown_text(float seconds) {
    const int minutes = int(std::floor(seconds / 60));
    const int rest = int(std::floor(std::fmod(seconds, 60.0f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, rest);
    return buf;
}

void GameManager::DisplayTime(float timeToDisplay) {
    need(ui_setting.Time_txt, "ui_setting.Time_txt").set_text(countdown_text(timeToDisplay));
}

void GameManager::Respwan_Function() {
    Fail = true;
    show(ui_setting.Respwan_Panel, "ui_setting.Respwan_Panel");
    Controll_off();
}

void GameManager::Ads_Respwan() { ask_reward(VideoCondition::Respwan); }

void GameManager::Yes_Respwan() {
    time_start = true;
    at(level_data.Level_Time, Level_Num, "level_data.Level_Time") += kRespawnSeconds;
    hide(ui_setting.Respwan_Panel, "ui_setting.Respwan_Panel");
    Controll_on();
    HideLargebanners();
}

void GameManager::not_respwan_function() { Fail_Function(); }

void GameManager::Fail_Function() {
    failied = true;
    hide(ui_setting.Respwan_Panel, "ui_setting.Respwan_Panel");
    show(ui_setting.Fail_Panel, "ui_setting.Fail_Panel");
    // Past the chain's end the skip reward opens nothing: no button that takes an advert for it.
    if (Object* skip = ui_setting.Skip_Level_Btn.get())
        skip->set_active(level_progress::in_chain(level_progress::highest_open()));
    Controll_off();  // keys drive the controls too: nobody walks on behind the panel
    if (Ads_Manager* a = ads()) a->ShowInterstitial();
    ShowLargebanners();
    level_event("Fail_Level", level_progress::chosen());
}

// Needs a cutscene to have been shown: with cutscene_Num at 0 the index is -1, and the operation
// stops before the praise appears and CompleteDelay is scheduled.
void GameManager::Complete_Function() {
    hide(ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    need_at(level_data.Level_CutScene, Level_Num, "level_data.Level_CutScene").set_active(false);
    CutScene_Setting& cs = at(cutscene_setting, Level_Num, "cutscene_setting");
    need_at(cs.Inner_CutScene, cutscene_Num - 1, "cutscene_setting.Inner_CutScene").set_active(false);
    hide(CutScene_Camera, "CutScene_Camera");
    show(ui_setting.excellentJobObj, "ui_setting.excellentJobObj");
    Invoke("CompleteDelay", kPraiseSeconds);
}

void GameManager::CompleteDelay() {
    hide(ui_setting.excellentJobObj, "ui_setting.excellentJobObj");
    level_event("Complete_Level", level_progress::chosen());
    Gameplay_Sounds_off();
    if (Ads_Manager* a = ads()) {
        ShowLargebanners();
        a->ShowInterstitial();
    }
    Prefab_Data::Coin_Add(kLevelReward);
    Level_Complete_Sound();
    // Taken before level_progress::complete() below, which may move the chosen level on; comparing
    // the two afterwards shows whether it did.
    const int playing = level_progress::chosen();
    const auto& times = level_data.Level_Time;
    const bool timed = Level_Num >= 0 && size_t(Level_Num) < times.size();
    // Worked out while Level_Num still names the level just played. A level without a time entry
    // counts as 0 s left and earns one star.
    const int stars = stars_earned(timed ? times[size_t(Level_Num)] : 0, time_limit_);
    for (auto& row : ui_setting.Level_Stars)
        if (row) row->Show(stars);
    // Stars are saved and progress moves only when Complete was raised, so the flag is cleared
    // after both of these steps.
    if (Complete) Prefab_Data::Stars_Keep(Level_Num, stars);
    // RestartComplete_Function replays the level remembered here.
    completed_level_ = Complete ? level_progress::complete() : playing;
    if (level_progress::chosen() != playing) Level_Num = level_progress::chosen();
    Complete = false;
    // Comes after Coin_Add, so the total on the panel already includes this level's reward.
    Total_Score_Setting();
    Score_Setting();
    hide(ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    show(ui_setting.Before_Complete_Panel, "ui_setting.Before_Complete_Panel");
    Controll_off();
    Engine::get().time.time_scale = 1;
}

// Stars follow the share of the limit still left. With a limit of 120 s, 60 s left gives 3 stars,
// 30 s gives 2 and 29 s gives 1. A limit of 0 or less skips the division and gives 1.
int GameManager::stars_earned(float left, float limit) {
    const float share = limit > 0 ? left / limit : 0;
    return share >= 0.5f ? 3 : share >= 0.25f ? 2 : 1;
}

void GameManager::Total_Score_Setting() {
    for (size_t i = 0; i < ui_setting.Total_Score.size(); ++i)
        need_at(ui_setting.Total_Score, int(i), "ui_setting.Total_Score")
            .set_text(std::to_string(Prefab_Data::Get_Coin()));
}

void GameManager::Score_Setting() {
    for (size_t i = 0; i < ui_setting.Level_Score.size(); ++i)
        need_at(ui_setting.Level_Score, int(i), "ui_setting.Level_Score").set_text(std::to_string(kLevelReward));
}

void GameManager::Double_Coins() { ask_reward(VideoCondition::Double_Coins); }

void GameManager::Double_Coins2() { ask_reward(VideoCondition::Double_Coins2); }

void GameManager::skipLevel() { ask_reward(VideoCondition::skip_Level); }

void GameManager::Get_Coins(int Coins) {
    // Next_Function reads this flag and leaves out its own advert once the extra coins have been
    // collected.
    isDoubleCoinsCollected = true;
    Prefab_Data::Coin_Add(Coins);
    Score_Setting();
    Total_Score_Setting();
}

void GameManager::No_Thanks() {
    hide(ui_setting.Before_Complete_Panel, "ui_setting.Before_Complete_Panel");
    show(ui_setting.Complete_Panel, "ui_setting.Complete_Panel");
}

void GameManager::rewardSkipLevel() {
    // The scene is reloaded only when the skip reports success; otherwise the player stays on the
    // current panel.
    if (level_progress::skip_from_level()) start_loading("GamePlay");
}

// Each payout runs through the engine's edge, so a failure reads as the operation's own.
void GameManager::listen_to_adverts() {
    // The payouts are plain function pointers, so the lambdas passed in cannot capture anything
    // and receive the controller as their argument.
    auto pay = [](VideoCondition kind, void (*payout)(GameManager&)) {
        AdvertHooks::pay_into(kind, "GameManager.instance", instance, payout);
    };
    pay(VideoCondition::skip_Level, [](GameManager& g) { call_operation(g, "rewardSkipLevel"); });
    pay(VideoCondition::Double_Coins, [](GameManager& g) { call_operation(g, "Get_Coins", Value::of(kLevelReward)); });
    // The coins are paid also when the panels cannot be swapped: the advert was watched.
    pay(VideoCondition::Double_Coins2, [](GameManager& g) {
        call_operation(g, "No_Thanks");
        call_operation(g, "Get_Coins", Value::of(kLevelReward));
    });
    pay(VideoCondition::Respwan, [](GameManager& g) { call_operation(g, "Yes_Respwan"); });
}

}  // namespace hd
