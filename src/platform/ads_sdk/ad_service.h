#pragma once
// The advert network our SDK talks to: simulated in the process, with settings for fill,
// latency and failures. Loads complete after the latency; events and callbacks are raised on
// the SDK's worker (each frame's due work is one engine job, which the frame waits for) and handed to the engine's main-thread queue, as a mobile SDK's are
// marshalled for a game. Timing counts the engine's wall clock (which a full-screen advert
// does not hold), so headless runs repeat.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/ad_types.h"

namespace hd::adsdk {

class BannerView;
class AdOverlay;

struct AdSettings {
    double fill = 1;                      // share of requests the network fills, 0..1
    double latency = 0.5;                 // seconds from a load to its outcome
    bool fail_load = false;               // every load fails with an internal error
    bool fail_show = false;               // every show fails
    double rewarded_seconds = 15;         // how long a rewarded advert plays before it pays
    double interstitial_close_after = 3;  // when an interstitial offers its close button
    // The network's frequency cap: at most one interstitial or app-open advert in this many
    // seconds (0: none). Rewarded adverts are asked for by the player and never capped.
    double cap_seconds = 90;
};
// "fill=0.5,latency=1,fail=load|show|none,rewarded=15,cap=90"; false with a reason for a bad text.
bool parse_ad_settings(const std::string& text, AdSettings& into, std::string* why);

// The one advert covering the screen.
struct FullScreen {
    long id = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    double shown_at = 0;           // unscaled engine time
    bool earned = false;           // rewarded kinds: the reward was earned
    bool asking_to_leave = false;  // rewarded kinds: the give-up question is up
    // Raise the format's events; run on the worker thread.
    std::function<void()> raise_earned, raise_closed;
};

class AdService {
public:
    static AdService& get();
    ~AdService();

    AdSettings settings;
    // Defaults again: nothing pending, nothing on screen, events still in flight dropped.
    void reset();

    // Main thread: runs `job` on the worker once `delay` seconds of real time have passed.
    void after(double delay, std::function<void()> job);
    // Worker thread: runs `work` on the main thread, unless the service was reset meanwhile.
    void post(std::function<void()> work);
    // Worker thread: runs `event` on the main thread, unless `target` is gone by then.
    template <class T>
    void deliver(std::weak_ptr<T> target, std::function<void(T&)> event) {
        post([target = std::move(target), event = std::move(event)] {
            if (auto t = target.lock()) event(*t);
        });
    }
    // Worker thread: the outcome of a load finishing now (none: filled). A request made
    // offline fails whatever the device says by then.
    std::optional<AdError> load_outcome(const std::string& unit, bool sent_online);
    // Main thread: whether a show of `format` may go ahead (none) or why not; a capped one is
    // answered as no fill.
    std::optional<AdError> show_outcome(AdFormat format) const;
    double now() const;
    bool on_worker() const;

    // The full-screen advert. present() is false while another one is up.
    bool present(FullScreen f);
    const FullScreen* showing() const { return showing_ ? &*showing_ : nullptr; }
    bool close_offered() const;  // its close button is there
    void watch_to_end();         // the player watches it to its end and closes it
    void close_now();            // closed at once, earned or not
    void request_close();        // the close button: a rewarded advert not yet earned asks first
    void answer_close(bool give_up);

    // Banners the overlay draws.
    void add_banner(const std::shared_ptr<BannerView>& b);
    std::vector<std::shared_ptr<BannerView>> banners() const;
    std::vector<std::string> shown_banners() const;  // position names of the visible ones

    AdOverlay& overlay();
    void redraw();                 // main thread: the overlay follows what is shown now
    bool sdk_initialized = false;  // the initialisation completion has been delivered

    // The app-state notifier's listeners (foreground, background), on the main thread.
    int add_app_state_listener(std::function<void(AppState)> f);
    void remove_app_state_listener(int id);

private:
    AdService();
    void hook();  // into the main-thread hand-over, once
    void pump();  // main thread, once a frame
    void rewarded_time_up(long id);
    struct Job {
        double due;
        long seq;
        std::function<void()> run;
    };

    int source_ = 0;
    int hold_ = 0;
    int focus_listener_ = 0;
    std::shared_ptr<int> generation_;
    std::vector<Job> jobs_;
    long next_seq_ = 0, next_showing_ = 1;
    double fill_credit_ = 0;
    std::optional<double> last_capped_shown_;  // when the last interstitial or app-open went up
    std::optional<FullScreen> showing_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    struct Listener {
        int id;
        std::function<void(AppState)> f;
    };
    std::vector<Listener> app_state_listeners_;
    int next_listener_ = 1;
    std::unique_ptr<AdOverlay> overlay_;
};

}  // namespace hd::adsdk
