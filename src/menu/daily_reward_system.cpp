/*
 * Runs a calendar of daily gifts, claimed free after a 24-hour wait or earlier for an advert.
 * Start loads the number of days claimed and the time of the last claim, and check_reward sets the
 * buttons from them. Both ways of claiming, claim_Reward and After_Ads_Reward, take the same steps
 * in the same order: Get_Reward hands out the gift, claimed_now counts and saves it, check_reward
 * shows the next state. While a wait is running, Update keeps its text current and offers the free
 * gift when it ends.
 */
#include "menu/daily_reward_system.h"

#include <cmath>

#include "ads/ads_manager.h"
#include "common/advert_hooks.h"
#include "common/guard.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/engine_call.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "menu/menu_script.h"
#include "platform/device.h"
#include "save/level_progress.h"
#include "save/prefab_data.h"

namespace hd {

Ref<DailyRewardSystem> DailyRewardSystem::instance;
// The number of days claimed, and so also the zero-based index of the next day to claim. At
// maxDays the calendar is finished.
int DailyRewardSystem::Days_Count = 0;

namespace {
constexpr double kHoursBetweenFreeClaims = 24.0;
constexpr int kLevelGift = 4;  // the fifth day opens the levels up to this index

Prefs& store() { return Engine::get().prefs(); }

Button& button_of(Object& o, const std::string& what) {
    if (Button* b = o.get_component<Button>()) return *b;
    throw MissingReference(what + " (" + o.path() + ") carries no Button");
}

std::string entry_name(const char* list, int i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// The coins are saved with or without a menu; the menu only has its displays refreshed.
void add_coins(int n) {
    Prefab_Data::Coin_Add(n);
    if (MenuScript* m = MenuScript::Instance.get()) m->Score_set();
}

void unlock_family(int family) {
    FamilyPanel::give(family);
    if (MenuScript* m = MenuScript::Instance.get()) m->family().show_gift(family);
}
}  // namespace

void DailyRewardSystem::Start() {
    // The first calendar to start stays the shared instance, the one advert payouts are sent to.
    if (!instance) instance = this;
    Days_Count = store().get_int(kDay);
    // A negative count would match no day in check_reward and leave every gift waiting. The
    // correction is made in memory only; the stored number is replaced at the next claim.
    if (Days_Count < 0 || Days_Count > maxDays) {
        const int shown = Days_Count < 0 ? 0 : maxDays;
        Log::warning("DailyRewardSystem: \"" + std::string(kDay) + "\" holds " + std::to_string(Days_Count) +
                     ", outside 0 to " + std::to_string(maxDays) + "; counting " + std::to_string(shown) +
                     " days claimed");
        Days_Count = shown;
    }
    const auto now = whole_seconds(device().now());
    // With no saved time the present is used, so the wait is counted from now. The first day does
    // not depend on it, being free at once.
    const std::string text = store().get_string(kLastClaimTime, format_claim_time(now));
    if (auto t = parse_claim_time(text)) {
        lastClaimTime = *t;
    } else {
        // Unreadable (an old culture's form this build does not know, or damage): the wait
        // for the next free claim starts now, saved in the form that reads back.
        Log::warning("DailyRewardSystem: \"" + std::string(kLastClaimTime) + "\" holds \"" + text +
                     "\", which is no date and time; counting the next free claim from now");
        lastClaimTime = now;
        store().set_string(kLastClaimTime, format_claim_time(now));
    }
    check_reward();
}

// Hours with their fraction: 90 minutes give 1.5. The result is negative when the clock now stands
// before the last claim.
double DailyRewardSystem::hours_since_claim() const {
    return std::chrono::duration<double, std::ratio<3600>>(device().now() - lastClaimTime).count();
}

// A clock moved back makes the wait longer than a day; the player is told how long it is.
std::string DailyRewardSystem::next_free_text(int days, int maxDays, double hours) {
    if (days >= maxDays) return "All " + std::to_string(maxDays) + " gifts claimed";
    if (days == 0 || hours >= kHoursBetweenFreeClaims) return "Your free gift is ready!";
    // Rounded up, so a wait that is still running shows at least 1 min and the text is never left
    // without a time. At 21.75 hours, 135 minutes remain and read "2 h 15 min"; at 22 hours the
    // 120 minutes read "2 h".
    const long minutes = long(std::ceil((kHoursBetweenFreeClaims - hours) * 60.0));
    std::string wait;
    if (minutes >= 60) wait = std::to_string(minutes / 60) + " h";
    if (minutes % 60) wait += (wait.empty() ? "" : " ") + std::to_string(minutes % 60) + " min";
    return "Next free gift in " + wait + ", or watch an advert now";
}

void DailyRewardSystem::Update() {
    // check_reward sets the flag only when the next day's gift is still held back by the wait.
    if (!waiting_) return;
    // The wait ran out while the calendar is up: the free gift is offered at once.
    if (hours_since_claim() >= kHoursBetweenFreeClaims) {
        // This also clears waiting_, so the switch to the free gift happens once and Update then
        // rests until another claim.
        check_reward();
        return;
    }
    if (Text* t = next_free_txt.get()) {
        std::string s = next_free_text(Days_Count, maxDays, hours_since_claim());
        // The text changes about once a minute, so the label is left alone in the frames between.
        if (s != t->text) t->set_text(std::move(s));
    }
}

// Sorts the days around D, the next one to claim. With D = 2, days 0 and 1 show as claimed, day 2
// offers its claim button or, during the wait, its advert button, and the later days show as
// waiting. With D = maxDays each day falls in the claimed branch and nothing is offered.
void DailyRewardSystem::check_reward() {
    const int D = Days_Count;
    waiting_ = false;
    for (int i = 0; i < maxDays; ++i) {
        // The very first gift has no earlier claim to wait for, so the time is not looked at.
        if (D == 0 && i == 0) {
            Object& claim = need_at(claim_btn, 0, "claim_btn");
            claim.set_active(true);
            button_of(claim, entry_name("claim_btn", 0)).set_interactable(true);
        } else if (i < D) {
            need_at(claimed_btn, i, "claimed_btn").set_active(true);
            need_at(claimwait_btn, i, "claimwait_btn").set_active(false);
        } else if (i == D) {
            const double hours = hours_since_claim();
            if (hours >= kHoursBetweenFreeClaims) {
                Object& claim = need_at(claim_btn, i, "claim_btn");
                claim.set_active(true);
                button_of(claim, entry_name("claim_btn", i)).set_interactable(true);
                Log::info("Avail");
            } else {
                need_at(claimads_btn, i, "claimads_btn").set_active(true);
                need_at(claimwait_btn, i, "claimwait_btn").set_active(false);
                waiting_ = true;
            }
        } else {
            need_at(claimwait_btn, i, "claimwait_btn").set_active(true);
        }
    }
    if (Text* t = next_free_txt.get()) t->set_text(next_free_text(D, maxDays, hours_since_claim()));
}

// Hands out one day's gift and switches off that day's buttons, but records nothing: the caller
// must follow with claimed_now. It has to come first, because the advert button is found through
// Days_Count, which claimed_now moves on to the next day.
void DailyRewardSystem::Get_Reward(int day) {
    need_at(claimads_btn, Days_Count, "claimads_btn").set_active(false);
    button_of(need_at(claim_btn, day, "claim_btn"), entry_name("claim_btn", day)).set_interactable(false);
    // Days count from zero, so case 4 is the fifth day. A day beyond the listed ones gives no
    // gift, though it still counts as claimed when the caller goes on.
    switch (day) {
        case 0: add_coins(100); break;
        case 1: add_coins(200); break;
        case 2: unlock_family(1); break;
        case 3: add_coins(300); break;
        case 4:
            // The menu redraws its level locks only when open_up_to returns true.
            if (level_progress::open_up_to(kLevelGift))
                if (MenuScript* m = MenuScript::Instance.get()) m->Level_Unlock();
            break;
        case 5: add_coins(500); break;
        case 6: unlock_family(2); break;
        default: break;
    }
}

// Saves the count and the time together. A gift claimed through an advert passes here too, so it
// also starts a new 24-hour wait.
void DailyRewardSystem::claimed_now() {
    ++Days_Count;
    store().set_int(kDay, Days_Count);
    lastClaimTime = whole_seconds(device().now());
    store().set_string(kLastClaimTime, format_claim_time(lastClaimTime));
}

// The wait is judged in check_reward, when it chooses the button to show, and not here.
void DailyRewardSystem::claim_Reward() {
    // Past the last day there is nothing to claim, and no day's buttons to switch.
    if (Days_Count >= maxDays) {
        Log::info("DailyRewardSystem.claim_Reward: all " + std::to_string(maxDays) + " days are claimed");
    } else {
        Get_Reward(Days_Count);
        claimed_now();
    }
    check_reward();
}

// Only asks for the advert; the gift follows in After_Ads_Reward. Without a connection or an
// advert manager the player gets the no-video notice and the calendar stays as it was.
void DailyRewardSystem::Ads_Day() {
    if (!device().reachable()) {
        Ads_Manager::no_video_notice();
        return;
    }
    Ads_Manager* a = Ads_Manager::Instance.get();
    if (!a) {
        Log::info("DailyRewardSystem.Ads_Day: no advert manager; no advert requested");
        Ads_Manager::no_video_notice();
        return;
    }
    // Set before the advert is shown, since this is the value listen_to_adverts ties the daily
    // gift to.
    a->videoCondition = VideoCondition::Claim_Daily_Reward;
    a->ShowTalvoRewardVideo();
}

void DailyRewardSystem::After_Ads_Reward() {
    // The days are tested again because the advert ends some time after it was asked for; with all
    // of them claimed by then, only the buttons are refreshed.
    if (Days_Count < maxDays) {
        Get_Reward(Days_Count);
        claimed_now();
    }
    check_reward();
}

// The payout runs the operation by its name, so the string here must match the one registered in
// describe.
void DailyRewardSystem::listen_to_adverts() {
    AdvertHooks::pay_into(VideoCondition::Claim_Daily_Reward, "DailyRewardSystem.instance", instance,
                          [](DailyRewardSystem& d) { call_operation(d, "After_Ads_Reward"); });
}

void DailyRewardSystem::describe(Describe<DailyRewardSystem>& d) {
    using R = DailyRewardSystem;
    d.base<Component>();
    d.field("claim_btn", &R::claim_btn).field("claimed_btn", &R::claimed_btn);
    d.field("claimads_btn", &R::claimads_btn).field("claimwait_btn", &R::claimwait_btn);
    d.static_field("Days_Count", &Days_Count).static_field("instance", &instance);
    d.field("maxDays", &R::maxDays).field("nextFreeTxt", &R::next_free_txt);
    // lastClaimTime reads as its saved text.
    d.property(
        "lastClaimTime", [](R& r) { return Value::of(format_claim_time(r.lastClaimTime)); },
        [](R&, const Value&) { return false; });
    d.op("check_reward", &R::check_reward).op("Get_Reward", &R::Get_Reward).op("claim_Reward", &R::claim_Reward);
    d.op("Ads_Day", &R::Ads_Day).op("After_Ads_Reward", &R::After_Ads_Reward);
}

}  // namespace hd
