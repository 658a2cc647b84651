// GameManager: pause, resume, and leaving the scene through the loading screen.
#include "common/game_statics.h"
#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "platform/device.h"
#include "save/level_progress.h"

namespace hd {

namespace {
constexpr double kLoadingSeconds = 2.5;  // the loading screen stays at least this long

void set_time_scale(double s) { Engine::get().time.time_scale = s; }
}  // namespace

// The loading sequence: the loading screen, a background load held back from activating, and
// "Loading_on" letting it activate 2.5 s of game time later.
void GameManager::start_loading(const std::string& scene) {
    show(ui_setting.Loading_Panel, "ui_setting.Loading_Panel");
    async = Engine::get().scenes().load_scene_async(scene);
    async->allow_scene_activation = false;
    Invoke("Loading_on", kLoadingSeconds);
}

void GameManager::Loading_on() { need(async.get(), "async (no scene is loading)").allow_scene_activation = true; }

void GameManager::Pause_Function() { pause_game(true); }

// The pause button shows an advert with the pause panel; a pause the game makes for the
// player (the window lost focus) does not.
void GameManager::pause_game(bool with_advert) {
    if (Ads_Manager* a = ads(); a && with_advert) {
        a->ShowInterstitial2();
        ShowLargebanners();
    }
    Button_Click();
    Total_Score_Setting();
    Score_Setting();
    show(ui_setting.Pause_Panel, "ui_setting.Pause_Panel");
    Controll_off();
    AudioListener::set_volume(0.0f);
    set_time_scale(0);
    level_event("Pause_Level", level_progress::chosen());
}

void GameManager::Resume_Function() {
    AudioListener::set_volume(1.0f);
    Button_Click();  // heard: the volume is back
    hide(ui_setting.Pause_Panel, "ui_setting.Pause_Panel");
    Controll_on();
    set_time_scale(1);
    HideLargebanners();
}

void GameManager::Home_Function() {
    Button_Click();
    set_time_scale(1);
    start_loading("Menu");
    ShowLargebanners();
    if (Ads_Manager* a = ads()) a->ShowInterstitial2OnDelay(1);
}

void GameManager::Restart_Function() {
    Button_Click();
    Log::info(std::string("failied ") + (failied ? "True" : "False"));
    set_time_scale(1);
    start_loading("GamePlay");  // levelToLoad unchanged: the same level again
}

// Replays the level the completion just paid for. The completion moved levelToLoad on only
// when it opened the next level, so stepping back one would start the level below after a
// completion that moved nothing; the level played is remembered instead.
void GameManager::RestartComplete_Function() {
    Button_Click();
    set_time_scale(1);
    if (completed_level_ >= 0) level_progress::choose(completed_level_);
    start_loading("GamePlay");
}

void GameManager::Next_Function() {
    Button_Click();
    const bool chain_goes_on = level_progress::in_chain(level_progress::chosen());
    // Leaving the chain's last level: the splash closes the week's story.
    if (!chain_goes_on && completed_level_ == level_progress::kChainEnd - 1) StoryState::closingPage = true;
    async = Engine::get().scenes().load_scene_async(chain_goes_on ? "GamePlay" : "Splash");
    async->allow_scene_activation = false;  // held back at once, so a failing step cannot let it through
    if (!isDoubleCoinsCollected)
        if (Ads_Manager* a = ads()) a->ShowInterstitial2OnDelay(1);
    show(ui_setting.Loading_Panel, "ui_setting.Loading_Panel");
    Invoke("Loading_on", kLoadingSeconds);
}

void GameManager::ShowLargebanners() {
    if (Ads_Manager* a = ads()) {
        a->HideSmallZeltBannerTL();
        a->ShowLargeZeltBannerBR();
    }
}

void GameManager::HideLargebanners() {
    if (Ads_Manager* a = ads()) {
        a->ShowSmallZeltBannerTL();
        a->HideLargeZeltBannerBR();
    }
}

void GameManager::Banner_Show_Panel(bool) {}

void GameManager::inhouse_Ads(std::string url) {
    if (!device().open_url(url)) Log::warning("GameManager.inhouse_Ads: could not open \"" + url + "\"");
}

}  // namespace hd
