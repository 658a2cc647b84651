#include "platform/ads_sdk/ad_formats.h"

#include "platform/ads_sdk/ad_overlay.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/device.h"

namespace hd::adsdk {

namespace {

AdService& svc() { return AdService::get(); }

// Worker thread: calls the object's handler `h` with `args` on the main thread, if both exist.
template <class T, class H, class... A>
void raise(const std::weak_ptr<T>& w, H T::*h, A... args) {
    // The handler is looked up at delivery, not when the event is queued, so one assigned in
    // between is still called. The arguments are copied, as this function has returned by then.
    svc().deliver<T>(w, [h, args...](T& t) {
        if (t.*h) (t.*h)(args...);
    });
}

// A worker's job that runs `event` on the main thread, holding `self` until then: an advert on
// screen outlives whoever drops it meanwhile, so its reward and dismissal still arrive.
template <class T>
std::function<void()> held(std::shared_ptr<T> self, std::function<void(T&)> event) {
    return [self = std::move(self), event = std::move(event)] { svc().post([self, event] { event(*self); }); };
}

// Asks the network for `unit`: `landed(target, error)` runs on the main thread after the
// latency, while `target` lives (no error: filled). The device counts as the request is sent.
template <class T>
void network_load(std::weak_ptr<T> target, const std::string& unit,
                  std::function<void(T&, const std::optional<AdError>&)> landed) {
    svc().after(svc().settings.latency,
                [target = std::move(target), unit, online = device().reachable(), landed = std::move(landed)] {
                    auto err = svc().load_outcome(unit, online);
                    svc().deliver<T>(target, [err, landed](T& t) { landed(t, err); });
                });
}

// Whether a show may go ahead (none) or why not; `spent`: this object cannot show again.
std::optional<AdError> show_check(AdFormat format, bool spent, const char* why) {
    if (spent) return AdError{kErrorInternal, why};
    return svc().show_outcome(format);
}

// Puts a full-screen advert up; `opened` is raised once it is.
void on_screen(AdFormat format, const std::string& unit, std::function<void()> earned, std::function<void()> closed,
               std::function<void()> opened) {
    FullScreen f;
    f.format = format;
    f.unit = unit;
    f.raise_earned = std::move(earned);
    f.raise_closed = std::move(closed);
    svc().present(std::move(f));
    svc().after(0, std::move(opened));
}

}  // namespace

void MobileAds::Initialize(const TicketPtr& owner, std::function<void(const InitializationStatus&)> done) {
    // Holding the ticket weakly means that dropping it before the latency has passed also leaves
    // `sdk_initialized` unset, not just `done` uncalled.
    std::weak_ptr<Ticket> w = owner;
    svc().after(svc().settings.latency, [w, done = std::move(done)] {
        svc().deliver<Ticket>(w, [done](Ticket&) {
            svc().sdk_initialized = true;
            if (done) done(InitializationStatus{});
        });
    });
}

bool MobileAds::initialized() { return svc().sdk_initialized; }

void MobileAds::OpenAdInspector(std::function<void(std::optional<AdError>)> done) {
    svc().overlay().open_inspector([done = std::move(done)] {
        svc().after(0, [done] {
            svc().post([done] {
                if (done) done(std::nullopt);
            });
        });
    });
}

void FullScreenAd::LoadAd(const AdRequest&) {
    network_load<FullScreenAd>(weak_from_this(), unit_, [](FullScreenAd& a, const std::optional<AdError>& err) {
        a.loaded_ = !err;
        if (err && a.OnAdFailedToLoad) a.OnAdFailedToLoad(*err);
        if (!err && a.OnAdLoaded) a.OnAdLoaded();
    });
}

void FullScreenAd::show(std::function<void()> earned) {
    std::weak_ptr<FullScreenAd> w = weak_from_this();
    if (auto err = show_check(format_, !loaded_, "The ad is not ready to show.")) {
        svc().after(0, [w, m = err->message] { raise(w, &FullScreenAd::OnAdFailedToShow, m); });
        return;
    }
    loaded_ = false;  // an advert plays once
    on_screen(format_, unit_, std::move(earned),
              held<FullScreenAd>(shared_from_this(),
                                 [](FullScreenAd& a) {
                                     if (a.OnAdClosed) a.OnAdClosed();
                                 }),
              [w] { raise(w, &FullScreenAd::OnAdOpening); });
}

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unit) {
    // The constructor is private, out of reach of std::make_shared. A shared_ptr must own the
    // object from the start, since weak_from_this is used by both LoadAd and Show.
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unit)));
}

void RewardedAd::Show() {
    show(held<RewardedAd>(std::static_pointer_cast<RewardedAd>(shared_from_this()), [](RewardedAd& a) {
        if (a.OnUserEarnedReward) a.OnUserEarnedReward(Reward{});
    }));
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unit) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unit)));
}

void PresentedAd::present(std::function<void(const Reward&)> earned) {
    std::weak_ptr<PresentedAd> w = weak_from_this();
    if (auto err = show_check(format_, used_, "The ad has already been shown.")) {
        svc().after(0, [w, e = *err] { raise(w, &PresentedAd::OnAdFailedToPresentFullScreenContent, e); });
        return;
    }
    used_ = true;
    auto self = shared_from_this();
    std::function<void()> raise_earned;
    if (earned) raise_earned = held<PresentedAd>(self, [earned](PresentedAd&) { earned(Reward{}); });
    on_screen(format_, unit_, std::move(raise_earned),
              held<PresentedAd>(self,
                                [](PresentedAd& a) {
                                    if (a.OnAdDidDismissFullScreenContent) a.OnAdDidDismissFullScreenContent();
                                }),
              [w] {
                  raise(w, &PresentedAd::OnAdDidPresentFullScreenContent);
                  raise(w, &PresentedAd::OnAdDidRecordImpression);
                  raise(w, &PresentedAd::OnPaidEvent, AdValue{"USD", 1200});
              });
}

namespace {

// A static load: the advert exists once the network has filled it.
template <class Ad, class Done>
void static_load(const TicketPtr& owner, const std::string& unit, Done done) {
    network_load<Ticket>(owner, unit, [unit, done = std::move(done)](Ticket&, const std::optional<AdError>& err) {
        if (!done) return;
        if (err) done(nullptr, err);
        else done(std::make_shared<Ad>(unit), std::nullopt);
    });
}

}  // namespace

void RewardedInterstitialAd::Load(const TicketPtr& owner, const std::string& unit, const AdRequest&, Loaded done) {
    static_load<RewardedInterstitialAd>(owner, unit, std::move(done));
}

void AppOpenAd::Load(const TicketPtr& owner, const std::string& unit, ScreenOrientation, const AdRequest&,
                     Loaded done) {
    static_load<AppOpenAd>(owner, unit, std::move(done));
}

std::shared_ptr<BannerView> BannerView::Create(std::string unit, AdSize size, AdPosition position) {
    auto b = std::shared_ptr<BannerView>(new BannerView(std::move(unit), size, position));
    // Registered at creation, before it has loaded; the overlay passes over it until it is both
    // loaded and visible.
    svc().add_banner(b);
    return b;
}

// On the screen at once, as a full-screen advert is: the game lays itself out around it in this
// frame, so a tap never lands where a button stood before the banner came.
void BannerView::Show() {
    visible_ = true;
    svc().redraw();
}

void BannerView::Hide() {
    visible_ = false;
    svc().redraw();
}

void BannerView::LoadAd(const AdRequest&) {
    network_load<BannerView>(weak_from_this(), unit_, [](BannerView& b, const std::optional<AdError>& err) {
        if (!err) b.loaded_ = true;
        if (err && b.OnBannerAdLoadFailed) b.OnBannerAdLoadFailed(*err);
        if (!err && b.OnBannerAdLoaded) b.OnBannerAdLoaded();
    });
}

int AppStateEventNotifier::Subscribe(std::function<void(AppState)> f) {
    return svc().add_app_state_listener(std::move(f));
}
void AppStateEventNotifier::Unsubscribe(int id) { svc().remove_app_state_listener(id); }

}  // namespace hd::adsdk
