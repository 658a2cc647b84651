// MenuScript: the level panel's locks, choosing a level and unlocking the next one by advert.
#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "menu/menu_script.h"
#include "menu/menu_steps.h"
#include "platform/device.h"
#include "save/level_progress.h"

namespace hd {

using namespace menu;

namespace {
constexpr double kLoadingSeconds = 2;  // the loading screen stays at least this long
}  // namespace

void MenuScript::Level_Unlock() {
    const int L = level_progress::highest_open();
    if (level_progress::has_advert_level(L)) off_level_ads(L);
    Log::info("No" + std::to_string(L));
    const int count = int(ui.level.size());
    if (count == 0) throw MissingReference("ui.level holds no level buttons");
    // A saved level past the last button (20, after the skip at 19) opens every level and
    // marks the last one, rather than leaving them all locked.
    const int current = std::min(L, count - 1);
    for (int i = 0; i <= current; ++i) open_level(i, i == current);
    const float x = float(L) / float(count);
    need(ui.levelScrollRect, "ui.levelScrollRect").set_scroll(double(x) < 0.95 ? x : 1.0f);
}

// Opens level i's button and switches its current-level markers and animation off, and on
// again when it is the highest open level, so the current level's animation starts afresh.
void MenuScript::open_level(int i, bool current) {
    need_at(ui.levelLocks, i, "ui.levelLocks").set_active(false);
    Object& button = need_at(ui.level, i, "ui.level");
    const std::string what = "ui.level[" + std::to_string(i) + "]";
    component<Button>(button, what).set_interactable(true);
    Object& marker = child(button, 0, what);
    Object& animated = child(button, 1, what);
    Object& inner_marker = child(animated, 0, what + " child 1");
    Animation& anim = component<Animation>(animated, what + " child 1");
    marker.set_active(false);
    inner_marker.set_active(false);
    anim.set_enabled(false);
    if (!current) return;
    marker.set_active(true);
    inner_marker.set_active(true);
    anim.set_enabled(true);
}

// Only the next level's lock cover takes taps, and only its advert badge shows.
void MenuScript::off_level_ads(int level) {
    Log::info(std::to_string(level));
    for (size_t i = 0; i < ui.levelLocks.size(); ++i) {
        const std::string what = "ui.levelLocks[" + std::to_string(i) + "]";
        component<Button>(need_at(ui.levelLocks, int(i), "ui.levelLocks"), what).set_interactable(false);
    }
    for (size_t i = 0; i < ui.levelLocks_Ads.size(); ++i)
        need_at(ui.levelLocks_Ads, int(i), "ui.levelLocks_Ads").set_active(false);
    const std::string next = "ui.levelLocks[" + std::to_string(level + 1) + "]";
    component<Button>(need_at(ui.levelLocks, level + 1, "ui.levelLocks"), next).set_interactable(true);
    need_at(ui.levelLocks_Ads, level + 1, "ui.levelLocks_Ads").set_active(true);
}

void MenuScript::AsignLevelNo(int levelNo) {
    send_event("SelectLvl" + std::to_string(levelNo + 1));
    Demo_Function(4);
    Button_Click();
    level_progress::choose(levelNo);
    if (Ads_Manager* a = ads()) {
        a->ShowInterstitial1OnDelay(1);
        ShowQuitbanners();
    }
    set_active(ui.Loading_Screen, true, "ui.Loading_Screen");
    // Background loads activate oldest first, so a second held-back load would wait behind
    // the first for ever: a second choice while one loads keeps the pending load.
    if (!async || async->is_done()) {
        async = Engine::get().scenes().load_scene_async("GamePlay");
        async->allow_scene_activation = false;
    }
    Invoke("StartGamePlay", kLoadingSeconds);
}

void MenuScript::StartGamePlay() { need(async.get(), "async (no level is loading)").allow_scene_activation = true; }

void MenuScript::skipLevel() {
    Button_Click();
    request_reward(VideoCondition::skip_Level_Menu, "skipLevel");
}

void MenuScript::rewardSkipLevel() {
    if (level_progress::skip_from_menu()) Level_Unlock();
}

// The reward loop's first half: with a network, record the kind and ask for the advert.
// A button that can play nothing tells the player so.
void MenuScript::request_reward(VideoCondition kind, const char* op) {
    if (!device().reachable()) {
        Ads_Manager::no_video_notice();
        return;
    }
    Ads_Manager* a = ads();
    if (!a) {
        Log::info(std::string("MenuScript.") + op + ": no advert manager; no advert requested");
        Ads_Manager::no_video_notice();
        return;
    }
    a->videoCondition = kind;
    a->ShowTalvoRewardVideo();
}

}  // namespace hd
