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
    svc().deliver<T>(w, [h, args...](T& t) {
        if (t.*h) (t.*h)(args...);
    });
}

}  // namespace

void MobileAds::Initialize(const TicketPtr& owner, std::function<void(const InitializationStatus&)> done) {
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

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unit) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unit)));
}

void RewardedAd::LoadAd(const AdRequest&) {
    std::weak_ptr<RewardedAd> w = weak_from_this();
    svc().after(svc().settings.latency, [w, unit = unit_, online = device().reachable()] {
        auto err = svc().load_outcome(unit, online);
        svc().deliver<RewardedAd>(w, [err](RewardedAd& a) {
            a.loaded_ = !err;
            if (err && a.OnAdFailedToLoad) a.OnAdFailedToLoad(*err);
            if (!err && a.OnAdLoaded) a.OnAdLoaded();
        });
    });
}

void RewardedAd::Show() {
    std::weak_ptr<RewardedAd> w = weak_from_this();
    std::optional<AdError> err =
        loaded_ ? svc().show_outcome() : AdError{kErrorInternal, "The ad is not ready to show."};
    if (err) {
        svc().after(0, [w, m = err->message] { raise(w, &RewardedAd::OnAdFailedToShow, m); });
        return;
    }
    loaded_ = false;  // an advert plays once
    FullScreen f;
    f.format = AdFormat::Rewarded;
    f.unit = unit_;
    f.raise_earned = [w] { raise(w, &RewardedAd::OnUserEarnedReward, Reward{}); };
    f.raise_closed = [w] { raise(w, &RewardedAd::OnAdClosed); };
    svc().present(std::move(f));
    svc().after(0, [w] { raise(w, &RewardedAd::OnAdOpening); });
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unit) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unit)));
}

void InterstitialAd::LoadAd(const AdRequest&) {
    std::weak_ptr<InterstitialAd> w = weak_from_this();
    svc().after(svc().settings.latency, [w, unit = unit_, online = device().reachable()] {
        auto err = svc().load_outcome(unit, online);
        svc().deliver<InterstitialAd>(w, [err](InterstitialAd& a) {
            a.loaded_ = !err;
            if (err && a.OnAdFailedToLoad) a.OnAdFailedToLoad(*err);
            if (!err && a.OnAdLoaded) a.OnAdLoaded();
        });
    });
}

void InterstitialAd::Show() {
    std::weak_ptr<InterstitialAd> w = weak_from_this();
    std::optional<AdError> err =
        loaded_ ? svc().show_outcome() : AdError{kErrorInternal, "The ad is not ready to show."};
    if (err) {
        svc().after(0, [w, m = err->message] { raise(w, &InterstitialAd::OnAdFailedToShow, m); });
        return;
    }
    loaded_ = false;
    FullScreen f;
    f.format = AdFormat::Interstitial;
    f.unit = unit_;
    f.raise_closed = [w] { raise(w, &InterstitialAd::OnAdClosed); };
    svc().present(std::move(f));
    svc().after(0, [w] { raise(w, &InterstitialAd::OnAdOpening); });
}

void PresentedAd::present(std::function<void(const Reward&)> earned) {
    std::weak_ptr<PresentedAd> w = weak_from_this();
    std::optional<AdError> err =
        used_ ? AdError{kErrorInternal, "The ad has already been shown."} : svc().show_outcome();
    if (err) {
        svc().after(0, [w, e = *err] { raise(w, &PresentedAd::OnAdFailedToPresentFullScreenContent, e); });
        return;
    }
    used_ = true;
    FullScreen f;
    f.format = rewarded_ ? AdFormat::RewardedInterstitial : AdFormat::AppOpen;
    f.unit = unit_;
    if (earned) {
        f.raise_earned = [w, earned] { svc().deliver<PresentedAd>(w, [earned](PresentedAd&) { earned(Reward{}); }); };
    }
    f.raise_closed = [w] { raise(w, &PresentedAd::OnAdDidDismissFullScreenContent); };
    svc().present(std::move(f));
    svc().after(0, [w] {
        raise(w, &PresentedAd::OnAdDidPresentFullScreenContent);
        raise(w, &PresentedAd::OnAdDidRecordImpression);
        raise(w, &PresentedAd::OnPaidEvent, AdValue{"USD", 1200});
    });
}

namespace {

// A static load: the advert exists once the network has filled it.
template <class Ad, class Done>
void static_load(const TicketPtr& owner, const std::string& unit, Done done) {
    std::weak_ptr<Ticket> w = owner;
    svc().after(svc().settings.latency, [w, unit, online = device().reachable(), done = std::move(done)] {
        auto err = svc().load_outcome(unit, online);
        svc().deliver<Ticket>(w, [err, unit, done](Ticket&) {
            if (!done) return;
            if (err) done(nullptr, err);
            else done(std::make_shared<Ad>(unit), std::nullopt);
        });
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
    svc().add_banner(b);
    return b;
}

void BannerView::LoadAd(const AdRequest&) {
    std::weak_ptr<BannerView> w = weak_from_this();
    svc().after(svc().settings.latency, [w, unit = unit_, online = device().reachable()] {
        auto err = svc().load_outcome(unit, online);
        svc().deliver<BannerView>(w, [err](BannerView& b) {
            if (!err) b.loaded_ = true;
            if (err && b.OnBannerAdLoadFailed) b.OnBannerAdLoadFailed(*err);
            if (!err && b.OnBannerAdLoaded) b.OnBannerAdLoaded();
        });
    });
}

int AppStateEventNotifier::Subscribe(std::function<void(AppState)> f) {
    return svc().add_app_state_listener(std::move(f));
}
void AppStateEventNotifier::Unsubscribe(int id) { svc().remove_app_state_listener(id); }

}  // namespace hd::adsdk
