#include "gameplay/level_navigation.h"

#include "common/game_statics.h"
#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "platform/device.h"
#include "save/access_options.h"
#include "save/level_progress.h"

namespace hd {

namespace {
constexpr double kLoadingSeconds = 2.5;  // the loading screen stays at least this long

void set_time_scale(double s) { Engine::get().time.time_scale = s; }
}  // namespace

void LevelNavigation::start_loading(const std::string& scene) {
    show(gm_.ui_setting.Loading_Panel, "ui_setting.Loading_Panel");
    gm_.async = Engine::get().scenes().load_scene_async(scene);
    gm_.async->allow_scene_activation = false;
    gm_.Invoke("Loading_on", kLoadingSeconds);
}

void LevelNavigation::Loading_on() {
    need(gm_.async.get(), "async (no scene is loading)").allow_scene_activation = true;
}

void LevelNavigation::Pause_Function() { pause_game(true); }

void LevelNavigation::pause_game(bool with_advert) {
    // The panel's banner however it came; only the player's own pause brings an advert.
    if (Ads_Manager* a = ads()) {
        if (with_advert) a->ShowInterstitial2();
        gm_.ShowLargebanners();
    }
    gm_.Button_Click();
    gm_.Total_Score_Setting();
    gm_.Score_Setting();
    show(gm_.ui_setting.Pause_Panel, "ui_setting.Pause_Panel");
    gm_.Controll_off();
    AudioListener::set_volume(0.0f);
    set_time_scale(0);
    level_event("Pause_Level", level_progress::chosen());
}

void LevelNavigation::paused_frame() {
    const bool paused = Engine::get().time.time_scale == 0;
    if (!paused) pause_logged_ = false;
    if (paused) {
        if (!pause_logged_) Log::info("false............");  // once as the pause begins, not every frame
        pause_logged_ = true;
        hide(need(GameManager::instance, "GameManager.instance").ui_setting.Door_open, "ui_setting.Door_open");
    }
}

void LevelNavigation::Resume_Function() {
    AudioListener::set_volume(1.0f);
    gm_.Button_Click();  // heard: the volume is back
    hide(gm_.ui_setting.Pause_Panel, "ui_setting.Pause_Panel");
    gm_.Controll_on();
    set_time_scale(1);
    gm_.HideLargebanners();
}

void LevelNavigation::Home_Function() {
    gm_.Button_Click();
    set_time_scale(1);
    start_loading("Menu");
    gm_.ShowLargebanners();
    if (Ads_Manager* a = ads()) a->ShowInterstitial2OnDelay(1);
}

void LevelNavigation::Restart_Function() {
    gm_.Button_Click();
    Log::info(std::string("failied ") + (gm_.failied ? "True" : "False"));
    set_time_scale(1);
    start_loading("GamePlay");  // levelToLoad unchanged: the same level again
}

// Replays the level the completion just paid for. The completion moved levelToLoad on only
// when it opened the next level, so stepping back one would start the level below after a
// completion that moved nothing; the level played is remembered instead.
void LevelNavigation::RestartComplete_Function() {
    gm_.Button_Click();
    set_time_scale(1);
    if (const int played = gm_.outcome().completed_level(); played >= 0) level_progress::choose(played);
    start_loading("GamePlay");
}

void LevelNavigation::Next_Function() {
    gm_.Button_Click();
    const bool chain_goes_on = level_progress::in_chain(level_progress::chosen());
    // Leaving the chain's last level: the splash closes the week's story.
    if (!chain_goes_on && gm_.outcome().completed_level() == level_progress::kChainEnd - 1)
        StoryState::closingPage = true;
    gm_.async = Engine::get().scenes().load_scene_async(chain_goes_on ? "GamePlay" : "Splash");
    gm_.async->allow_scene_activation = false;  // held back at once, so a failing step cannot let it through
    if (!gm_.isDoubleCoinsCollected)
        if (Ads_Manager* a = ads()) a->ShowInterstitial2OnDelay(1);
    show(gm_.ui_setting.Loading_Panel, "ui_setting.Loading_Panel");
    gm_.Invoke("Loading_on", kLoadingSeconds);
}

void LevelNavigation::ShowLargebanners() {
    if (Ads_Manager* a = ads()) {
        a->HideSmallZeltBannerTL();
        a->ShowLargeZeltBannerBR();
    }
}

void LevelNavigation::HideLargebanners() {
    if (Ads_Manager* a = ads()) {
        a->ShowSmallZeltBannerTL();
        a->HideLargeZeltBannerBR();
    }
}

void LevelNavigation::inhouse_Ads(const std::string& url) {
    if (!device().open_url(url)) Log::warning("GameManager.inhouse_Ads: could not open \"" + url + "\"");
}

void LevelNavigation::listen_to_focus() {
    if (!focus_listener_) focus_listener_ = device().add_focus_listener([this](bool f) { focus_changed(f); });
}

void LevelNavigation::stop_listening() {
    if (focus_listener_) device().remove_focus_listener(focus_listener_);
    focus_listener_ = 0;
}

// Only while she plays: the countdown runs, nothing has paused the game and no panel is up.
// The device calls this, not the engine, so its failure is caught here.
void LevelNavigation::focus_changed(bool focused) {
    if (focused || !GameManager::time_start || Engine::get().time.time_scale == 0) return;
    if (Object* p = gm_.ui_setting.Pause_Panel.get(); p && p->active_in_hierarchy()) return;
    if (!AccessOptions::load().pause_on_focus_loss) return;
    Log::info("GameManager: the window lost focus; pausing");
    guarded("GameManager.focus_changed", [&] { pause_game(false); });
}

}  // namespace hd
