/*
 * Simulates an advert network inside the process: it decides whether loads and shows succeed,
 * keeps the one full-screen advert and the banner list, and hands events to the game. Work given
 * to after() waits in jobs_ until pump(), called through the main-thread queue, finds it due and
 * runs the batch in one engine job; from there post() brings results back to the main thread. A
 * show is first asked about with show_outcome() and then put up with present(), which sets
 * showing_. The overlay is synced from that state once a frame, and at once when an advert goes up
 * or closes.
 */
#include "platform/ads_sdk/ad_service.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/engine.h"
#include "engine/game_hold.h"
#include "engine/jobs.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "platform/ads_sdk/ad_formats.h"
#include "platform/ads_sdk/ad_overlay.h"
#include "platform/device.h"

namespace hd::adsdk {

const char* position_name(AdPosition p) {
    switch (p) {
        case AdPosition::Top: return "top";
        case AdPosition::Bottom: return "bottom";
        case AdPosition::TopLeft: return "top-left";
        case AdPosition::TopRight: return "top-right";
        case AdPosition::BottomLeft: return "bottom-left";
        case AdPosition::BottomRight: return "bottom-right";
        case AdPosition::Center: return "centre";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

const char* format_name(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded-interstitial";
        case AdFormat::AppOpen: return "app-open";
    }
    return "?";
}

// Edits a copy, so a bad item anywhere leaves `into` as it was, and settings the text does not
// name keep their present values. Empty text is accepted and changes nothing. When a name is
// repeated, the last number wins.
bool parse_ad_settings(const std::string& text, AdSettings& into, std::string* why) {
    AdSettings s = into;
    std::stringstream in(text);
    std::string item;
    auto bad = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    while (std::getline(in, item, ',')) {
        auto eq = item.find('=');
        if (eq == std::string::npos) return bad("\"" + item + "\" is not NAME=VALUE");
        std::string name = item.substr(0, eq), value = item.substr(eq + 1);
        if (name == "fail") {
            // The two failures add up: "fail=load,fail=show" turns on both, and "none" turns both
            // off.
            if (value == "load") s.fail_load = true;
            else if (value == "show") s.fail_show = true;
            else if (value == "none") s.fail_load = s.fail_show = false;
            else return bad("fail is load, show or none");
            continue;
        }
        char* end = nullptr;
        double d = std::strtod(value.c_str(), &end);
        // strtod stops at the first character it can't use, so the end test refuses "15s". It also
        // accepts "inf" and "nan", which isfinite refuses. The empty value needs its own test,
        // because there the end pointer already equals the end of the text.
        if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(d) || d < 0)
            return bad(name + " takes a number of 0 or more, not \"" + value + "\"");
        if (name == "fill") {
            if (d > 1) return bad("fill is between 0 and 1");
            s.fill = d;
        } else if (name == "latency") {
            if (d > 3600) return bad("latency is at most 3600 seconds");
            s.latency = d;
        } else if (name == "rewarded") {
            if (d > 600) return bad("rewarded is at most 600 seconds");
            s.rewarded_seconds = d;
        } else if (name == "cap") {
            if (d > 86400) return bad("cap is at most 86400 seconds");
            s.cap_seconds = d;
        } else {
            return bad("unknown advert setting \"" + name + "\" (fill, latency, fail, rewarded, cap)");
        }
    }
    into = s;
    return true;
}

AdService& AdService::get() {
    static AdService service;
    return service;
}

// The number inside generation_ is never read; only the pointer's lifetime matters, as post() uses
// it to tell whether a reset came in between.
AdService::AdService() : generation_(std::make_shared<int>(0)), overlay_(std::make_unique<AdOverlay>()) {}

bool AdService::on_worker() const { return in_job(); }

// Defined here, where AdOverlay is a complete type, because unique_ptr needs that to delete it;
// the header only declares the class.
AdService::~AdService() = default;

void AdService::reset() {
    settings = AdSettings();
    // Dropping the old pointer expires the weak copies held by work already posted, so that work
    // does nothing when its turn comes. The id counters and the hooks are left alone, so an id
    // from before the reset can't match a newer advert or listener.
    generation_ = std::make_shared<int>(0);
    jobs_.clear();
    fill_credit_ = 0;
    last_capped_shown_.reset();
    sdk_initialized = false;
    showing_.reset();
    banners_.clear();
    app_state_listeners_.clear();
    overlay_->clear();
}

double AdService::now() const {
    Engine* e = Engine::current();
    return e ? e->time.real_time : 0;
}

// Once per process: the SDK pumps its worker at the start of the main-thread hand-over, holds
// the game while a full-screen advert is up, and hears the window's focus (re-subscribed after a device reset) for the app-state notifier.
void AdService::hook() {
    // A zero id means not registered yet, which lets every entry point call hook() freely.
    if (!source_) source_ = MainThreadQueue::get().add_source([this] { pump(); });
    if (!hold_) hold_ = GameHold::get().add([this] { return showing_.has_value(); });
    if (focus_listener_ && device().has_focus_listener(focus_listener_)) return;
    focus_listener_ = device().add_focus_listener([this](bool focused) {
        AppState state = focused ? AppState::Foreground : AppState::Background;
        // Focus changes take the same route as advert events, through the worker and back, so
        // listeners run from the main-thread queue and not inside the device's callback.
        after(0, [this, state] {
            post([this, state] {
                auto listeners = app_state_listeners_;  // a listener may leave
                for (auto& l : listeners) l.f(state);
            });
        });
    });
}

// A delay of zero or less still waits for a pump; the job never runs inside this call. The
// sequence number keeps jobs with the same due time in the order they were added.
void AdService::after(double delay, std::function<void()> job) {
    hook();
    jobs_.push_back({now() + std::max(0.0, delay), next_seq_++, std::move(job)});
}

void AdService::post(std::function<void()> work) {
    // A weak pointer, because a strong one would keep the old generation alive after a reset and
    // the check below would always pass.
    std::weak_ptr<int> gen = generation_;
    MainThreadQueue::get().post([gen, work = std::move(work)] {
        if (!gen.expired()) work();
    });
}

void AdService::pump() {
    if (!Engine::current()) return;
    if (!jobs_.empty()) {
        // The small allowance absorbs rounding: 0.1 + 0.2 comes out just above 0.3, and without it
        // such a job would slip to the next frame.
        const double t = now() + 1e-9;
        // Due jobs move to the front. At time 10, jobs due at 9.5, 12 and 10 become 9.5, 10 and
        // then 12, and only the last one stays in jobs_.
        auto first_later = std::stable_partition(jobs_.begin(), jobs_.end(), [t](const Job& j) { return j.due <= t; });
        if (first_later != jobs_.begin()) {
            std::vector<Job> due(std::make_move_iterator(jobs_.begin()), std::make_move_iterator(first_later));
            jobs_.erase(jobs_.begin(), first_later);
            // jobs_ is in the order of adding, not of time, so the batch is sorted by due time.
            // Two jobs due at 5.0 with sequence numbers 3 and 7 run as 3, then 7.
            std::sort(due.begin(), due.end(),
                      [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
            // The frame waits for the batch, so what it raises is handed over, in order, before
            // this frame's drain: the game sees the same events on every run.
            start_job([due = std::move(due)] {
                for (auto& j : due) {
                    // A fault in one job of ours must not take the game's thread down with it.
                    try {
                        j.run();
                    } catch (const std::exception& e) { Log::error(std::string("advert SDK worker: ") + e.what()); }
                }
            }).get();
        }
    }
    // Runs even when no job was due, since the close button of an interstitial appears through the
    // passing of time alone.
    overlay_->sync(*this);
}

// Fill is a running credit and not a random draw, so results repeat. With fill 0.3 the credit goes
// 0.3, 0.6, 0.9, 1.2: the fourth request is filled and 0.2 carries over. Requests refused by the
// earlier checks add no credit.
std::optional<AdError> AdService::load_outcome(const std::string& unit, bool sent_online) {
    if (unit.empty()) return AdError{kErrorInvalidRequest, "Invalid request: the ad unit id is empty."};
    if (!sent_online) return AdError{kErrorNetwork, "Network error: the device is offline."};
    if (settings.fail_load) return AdError{kErrorInternal, "Internal error: the ad server did not answer."};
    fill_credit_ += settings.fill;
    // Ten additions of 0.1 give slightly less than 1; the allowance makes the tenth request fill
    // as expected.
    if (fill_credit_ + 1e-9 < 1) return AdError{kErrorNoFill, "No fill: no ad to show for this request."};
    fill_credit_ -= 1;
    return std::nullopt;
}

namespace {
bool capped_format(AdFormat f) { return f == AdFormat::Interstitial || f == AdFormat::AppOpen; }
}  // namespace

// Only answers the question and changes nothing; the cap's clock starts in present().
std::optional<AdError> AdService::show_outcome(AdFormat format) const {
    if (showing_) return AdError{kErrorInternal, "Another ad is already showing."};
    if (settings.fail_show) return AdError{kErrorInternal, "The ad failed to show."};
    // With a cap of 90 and the last advert shown at 100, a show at 189 is refused and one at 190
    // goes ahead. A cap of 0 never refuses, as the elapsed time can't be below zero.
    if (capped_format(format) && last_capped_shown_ && now() - *last_capped_shown_ < settings.cap_seconds - 1e-9)
        return AdError{kErrorNoFill, "No fill: the frequency cap allows one full-screen ad in " +
                                         std::to_string(int(settings.cap_seconds)) + " s."};
    return std::nullopt;
}

bool AdService::present(FullScreen f) {
    hook();
    if (showing_) return false;
    f.id = next_showing_++;
    f.shown_at = now();
    // The cap counts from when the advert went up, not from when it closed.
    if (capped_format(f.format)) last_capped_shown_ = f.shown_at;
    showing_ = std::move(f);
    if (showing_->format == AdFormat::Rewarded || showing_->format == AdFormat::RewardedInterstitial) {
        // The timer carries the id and not a pointer, because this advert may be closed and
        // another one up by the time it fires.
        long id = showing_->id;
        after(settings.rewarded_seconds, [this, id] { post([this, id] { rewarded_time_up(id); }); });
    }
    redraw();
    return true;
}

// What the player sees follows at once, not at the next frame's hand-over.
void AdService::redraw() { overlay_->sync(*this); }

// Ignores a timer whose advert has gone or been replaced, and one already earned through
// watch_to_end(), so the reward is raised once. An open give-up question is withdrawn, as there is
// no longer a reward to lose.
void AdService::rewarded_time_up(long id) {
    if (!showing_ || showing_->id != id || showing_->earned) return;
    showing_->earned = true;
    showing_->asking_to_leave = false;
    after(0, showing_->raise_earned);
}

// An interstitial shown at 20 with the default 3 seconds offers its button from 23. The other
// formats offer it at once; an unearned rewarded advert is then guarded by the question in
// request_close().
bool AdService::close_offered() const {
    if (!showing_) return false;
    if (showing_->format == AdFormat::Interstitial)
        return now() - showing_->shown_at >= settings.interstitial_close_after - 1e-9;
    return true;
}

void AdService::watch_to_end() {
    if (!showing_) return;
    bool rewarded = showing_->format == AdFormat::Rewarded || showing_->format == AdFormat::RewardedInterstitial;
    if (rewarded && !showing_->earned) {
        showing_->earned = true;
        // Queued before close_now() queues the closed event, so the game hears of the reward
        // first.
        after(0, showing_->raise_earned);
    }
    close_now();
}

void AdService::close_now() {
    if (!showing_) return;
    // Taken out before reset() destroys the advert that holds it.
    auto closed = std::move(showing_->raise_closed);
    showing_.reset();
    after(0, closed);
    redraw();
}

void AdService::request_close() {
    if (!showing_ || !close_offered()) return;
    bool rewarded = showing_->format == AdFormat::Rewarded || showing_->format == AdFormat::RewardedInterstitial;
    // The advert stays up until answer_close(). Its reward timer keeps running behind the
    // question.
    if (rewarded && !showing_->earned) showing_->asking_to_leave = true;
    else close_now();
    redraw();
}

// Giving up closes the advert without raising the earned event; otherwise the advert simply
// carries on.
void AdService::answer_close(bool give_up) {
    if (!showing_ || !showing_->asking_to_leave) return;
    showing_->asking_to_leave = false;
    if (give_up) close_now();
    redraw();
}

void AdService::add_banner(const std::shared_ptr<BannerView>& b) {
    hook();
    // The list doesn't own banners, so entries whose banner has been destroyed are cleared out
    // whenever a new one is added.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
    banners_.push_back(b);
}

// The shared pointers keep each banner alive while the caller works through the result.
std::vector<std::shared_ptr<BannerView>> AdService::banners() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (auto& w : banners_)
        if (auto b = w.lock()) out.push_back(std::move(b));
    return out;
}

std::vector<std::string> AdService::shown_banners() const {
    std::vector<std::string> out;
    for (auto& b : banners())
        if (b->visible()) out.push_back(position_name(b->position()));
    return out;
}

AdOverlay& AdService::overlay() {
    hook();
    return *overlay_;
}

int AdService::add_app_state_listener(std::function<void(AppState)> f) {
    hook();
    // The listener is stored under the same id that is returned; the counter moves on afterwards.
    app_state_listeners_.push_back({next_listener_, std::move(f)});
    return next_listener_++;
}

void AdService::remove_app_state_listener(int id) {
    std::erase_if(app_state_listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace hd::adsdk
