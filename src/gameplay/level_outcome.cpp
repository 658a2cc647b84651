/*
 * Turns the end of a level into panels, coins, stars and saved progress. A time-out leads to the
 * offer and then the failure; a completion runs in two steps, Complete_Function clearing the
 * cutscene and CompleteDelay paying once the praise has been shown. Rewards go out through
 * ask_reward and come back later through the payouts that listen_to_adverts registers, which call
 * the operations by name on the live controller.
 */
#include "gameplay/level_outcome.h"

#include "common/advert_hooks.h"
#include "engine/engine.h"
#include "engine/engine_call.h"
#include "engine/ui/graphic.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "menu/star_row.h"
#include "platform/device.h"
#include "save/level_progress.h"
#include "save/prefab_data.h"

namespace hd {

namespace {
constexpr float kRespawnSeconds = 20.0f;
constexpr double kPraiseSeconds = 2.0;

// Records the reward kind and asks for a rewarded advert, when online and adverts exist;
// otherwise the player is told there is no video.
void ask_reward(VideoCondition kind) {
    Ads_Manager* a = ads();
    if (!device().reachable() || !a) {
        Ads_Manager::no_video_notice();
        return;
    }
    // Stored before the advert is shown, so the kind is already in place when the show call runs.
    a->videoCondition = kind;
    a->ShowTalvoRewardVideo();
}
}  // namespace

// Fail marks the offer as made; the next time the clock reaches zero, Time_Show goes to
// Fail_Function instead.
void LevelOutcome::Respwan_Function() {
    gm_.Fail = true;
    show(gm_.ui_setting.Respwan_Panel, "ui_setting.Respwan_Panel");
    gm_.Controll_off();
}

void LevelOutcome::Ads_Respwan() { ask_reward(VideoCondition::Respwan); }

void LevelOutcome::Yes_Respwan() {
    GameManager::time_start = true;
    // Added to the entry the clock left at 0, so play goes on with 20 seconds. The noted time
    // limit does not grow with it, so the stars are still measured against the starting time.
    at(gm_.level_data.Level_Time, gm_.Level_Num, "level_data.Level_Time") += kRespawnSeconds;
    hide(gm_.ui_setting.Respwan_Panel, "ui_setting.Respwan_Panel");
    gm_.Controll_on();
    gm_.HideLargebanners();
}

void LevelOutcome::Fail_Function() {
    // Restart_Function writes this flag to the log.
    gm_.failied = true;
    hide(gm_.ui_setting.Respwan_Panel, "ui_setting.Respwan_Panel");
    show(gm_.ui_setting.Fail_Panel, "ui_setting.Fail_Panel");
    // Past the chain's end the skip reward opens nothing: no button that takes an advert for it.
    if (Object* skip = gm_.ui_setting.Skip_Level_Btn.get())
        skip->set_active(level_progress::in_chain(level_progress::highest_open()));
    gm_.Controll_off();  // keys drive the controls too: nobody walks on behind the panel
    if (Ads_Manager* a = ads()) a->ShowInterstitial();
    gm_.ShowLargebanners();
    level_event("Fail_Level", level_progress::chosen());
}

void LevelOutcome::Complete_Function() {
    hide(gm_.ui_setting.Skip_Btn, "ui_setting.Skip_Btn");
    need_at(gm_.level_data.Level_CutScene, gm_.Level_Num, "level_data.Level_CutScene").set_active(false);
    CutScene_Setting& cs = at(gm_.cutscene_setting, gm_.Level_Num, "cutscene_setting");
    // cutscene_Num counts from 1 and the list from 0: number 1 switches off entry 0.
    need_at(cs.Inner_CutScene, gm_.cutscene_Num - 1, "cutscene_setting.Inner_CutScene").set_active(false);
    hide(gm_.CutScene_Camera, "CutScene_Camera");
    show(gm_.ui_setting.excellentJobObj, "ui_setting.excellentJobObj");
    gm_.Invoke("CompleteDelay", kPraiseSeconds);
}

void LevelOutcome::CompleteDelay() {
    UI_Setting& ui = gm_.ui_setting;
    hide(ui.excellentJobObj, "ui_setting.excellentJobObj");
    level_event("Complete_Level", level_progress::chosen());
    gm_.Gameplay_Sounds_off();
    if (Ads_Manager* a = ads()) {
        gm_.ShowLargebanners();
        a->ShowInterstitial();
    }
    Prefab_Data::Coin_Add(kLevelReward);
    gm_.Level_Complete_Sound();
    // Kept before level_progress::complete() runs, since that call can move chosen() on to the
    // next level.
    const int playing = level_progress::chosen();
    const auto& times = gm_.level_data.Level_Time;
    const bool timed = gm_.Level_Num >= 0 && size_t(gm_.Level_Num) < times.size();
    // A level without a time entry passes 0 as the time left, which earns one star.
    const int stars = stars_earned(timed ? times[size_t(gm_.Level_Num)] : 0, gm_.clock().time_limit());
    for (auto& row : ui.Level_Stars)
        if (row) row->Show(stars);
    // Must come before Level_Num moves on below, or the stars would be kept under the next level's
    // index.
    if (GameManager::Complete) Prefab_Data::Stars_Keep(gm_.Level_Num, stars);
    // Progress advances only when the ending has set Complete; otherwise the level just played is
    // remembered and nothing opens.
    completed_level_ = GameManager::Complete ? level_progress::complete() : playing;
    if (level_progress::chosen() != playing) gm_.Level_Num = level_progress::chosen();
    // Cleared after both reads above, so one ending is not counted as a second completion.
    GameManager::Complete = false;
    gm_.Total_Score_Setting();
    gm_.Score_Setting();
    hide(ui.Skip_Btn, "ui_setting.Skip_Btn");
    show(ui.Before_Complete_Panel, "ui_setting.Before_Complete_Panel");
    gm_.Controll_off();
    Engine::get().time.time_scale = 1;
}

int LevelOutcome::stars_earned(float left, float limit) {
    const float share = limit > 0 ? left / limit : 0;
    return share >= 0.5f ? 3 : share >= 0.25f ? 2 : 1;
}

void LevelOutcome::Total_Score_Setting() {
    auto& labels = gm_.ui_setting.Total_Score;
    for (size_t i = 0; i < labels.size(); ++i)
        need_at(labels, int(i), "ui_setting.Total_Score").set_text(std::to_string(Prefab_Data::Get_Coin()));
}

void LevelOutcome::Score_Setting() {
    auto& labels = gm_.ui_setting.Level_Score;
    for (size_t i = 0; i < labels.size(); ++i)
        need_at(labels, int(i), "ui_setting.Level_Score").set_text(std::to_string(kLevelReward));
}

void LevelOutcome::Double_Coins() { ask_reward(VideoCondition::Double_Coins); }

void LevelOutcome::Double_Coins2() { ask_reward(VideoCondition::Double_Coins2); }

void LevelOutcome::skipLevel() { ask_reward(VideoCondition::skip_Level); }

// The flag makes Next_Function leave out its delayed interstitial. The labels are refreshed after
// the coins are added, so the total shown includes them.
void LevelOutcome::Get_Coins(int Coins) {
    gm_.isDoubleCoinsCollected = true;
    Prefab_Data::Coin_Add(Coins);
    gm_.Score_Setting();
    gm_.Total_Score_Setting();
}

void LevelOutcome::No_Thanks() {
    hide(gm_.ui_setting.Before_Complete_Panel, "ui_setting.Before_Complete_Panel");
    show(gm_.ui_setting.Complete_Panel, "ui_setting.Complete_Panel");
}

// The scene is loaded again only when the skip moved the progress; otherwise the current panel
// stays.
void LevelOutcome::rewardSkipLevel() {
    if (level_progress::skip_from_level()) gm_.navigation().start_loading("GamePlay");
}

// Each payout runs through the engine's edge, so a failure reads as the operation's own.
void LevelOutcome::listen_to_adverts() {
    // The payouts capture nothing, as a plain function pointer requires, and get the controller as
    // an argument, so none of them holds on to the LevelOutcome of a scene that has gone.
    auto pay = [](VideoCondition kind, void (*payout)(GameManager&)) {
        AdvertHooks::pay_into(kind, "GameManager.instance", GameManager::instance, payout);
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
