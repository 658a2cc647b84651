#include "menu/level_select.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "menu/menu_adverts.h"
#include "menu/menu_records.h"
#include "menu/menu_sounds.h"
#include "menu/menu_steps.h"
#include "menu/menu_walkthrough.h"
#include "menu/reward_request.h"
#include "save/level_progress.h"

namespace hd {

using namespace menu;

namespace {
constexpr double kLoadingSeconds = 2;  // the loading screen stays at least this long
}  // namespace

void LevelSelect::open_unlocked() {
    const int L = level_progress::highest_open();
    if (level_progress::has_advert_level(L)) offer_by_advert(L);
    Log::info("No" + std::to_string(L));
    const int now = current();
    if (now < 0) throw MissingReference("ui.level holds no level buttons");
    for (int i = 0; i <= now; ++i) open_level(i, i == now);
    const float x = float(L) / float(ui_.level.size());
    need(ui_.levelScrollRect, "ui.levelScrollRect").set_scroll(double(x) < 0.95 ? x : 1.0f);
}

// A saved level past the last button (20, after the skip at 19) opens every level and marks the
// last one, rather than leaving them all locked.
int LevelSelect::current() const {
    if (ui_.level.empty()) return -1;
    return std::min(level_progress::highest_open(), int(ui_.level.size()) - 1);
}

Object* LevelSelect::button(int level) const {
    return level >= 0 && size_t(level) < ui_.level.size() ? ui_.level[size_t(level)].get() : nullptr;
}

ScrollRect* LevelSelect::list() const { return ui_.levelScrollRect.get(); }

// Opens level i's button and switches its current-level markers and animation off, and on
// again when it is the highest open level, so the current level's animation starts afresh.
void LevelSelect::open_level(int i, bool current) {
    need_at(ui_.levelLocks, i, "ui.levelLocks").set_active(false);
    Object& button = need_at(ui_.level, i, "ui.level");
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

void LevelSelect::offer_by_advert(int highest) {
    Log::info(std::to_string(highest));
    for (size_t i = 0; i < ui_.levelLocks.size(); ++i) {
        const std::string what = "ui.levelLocks[" + std::to_string(i) + "]";
        component<Button>(need_at(ui_.levelLocks, int(i), "ui.levelLocks"), what).set_interactable(false);
    }
    for (size_t i = 0; i < ui_.levelLocks_Ads.size(); ++i)
        need_at(ui_.levelLocks_Ads, int(i), "ui.levelLocks_Ads").set_active(false);
    const std::string next = "ui.levelLocks[" + std::to_string(highest + 1) + "]";
    component<Button>(need_at(ui_.levelLocks, highest + 1, "ui.levelLocks"), next).set_interactable(true);
    need_at(ui_.levelLocks_Ads, highest + 1, "ui.levelLocks_Ads").set_active(true);
}

void LevelSelect::choose(int level) {
    send_event("SelectLvl" + std::to_string(level + 1));
    walkthrough_.show(MenuWalkthrough::LevelChosen);
    sounds_.click();
    level_progress::choose(level);
    if (Ads_Manager* a = ads()) {
        a->ShowInterstitial1OnDelay(1);
        adverts_.dialog_banners();
    }
    set_active(ui_.Loading_Screen, true, "ui.Loading_Screen");
    // Background loads activate oldest first, so a second held-back load would wait behind
    // the first for ever: a second choice while one loads keeps the pending load.
    if (!load_ || load_->is_done()) {
        load_ = Engine::get().scenes().load_scene_async("GamePlay");
        load_->allow_scene_activation = false;
    }
    owner_.Invoke("StartGamePlay", kLoadingSeconds);
}

void LevelSelect::start_play() { need(load_.get(), "async (no level is loading)").allow_scene_activation = true; }

void LevelSelect::ask_for_skip() {
    sounds_.click();
    request_reward(VideoCondition::skip_Level_Menu, "skipLevel");
}

void LevelSelect::skip_paid() {
    if (level_progress::skip_from_menu()) open_unlocked();
}

}  // namespace hd
