// Ads_Manager: the two interstitials with their delayed forms, and the app-open advert.
#include "ads/ads_manager.h"
#include "ads/ads_steps.h"
#include "common/advert_hooks.h"
#include "common/game_statics.h"
#include "engine/log.h"

namespace hd {

// The two slots load independently: each request catches its own exceptions, so a throw in the
// first still lets the second one start.
void Ads_Manager::LoadInterstitials() {
    RequestInterstitial();
    RequestInterstitial2();
}

// A failed load is asked for again after the backoff, unless a show request has brought one in.
void Ads_Manager::RequestInterstitial() {
    quietly([&] {
        interstitial = adsdk::InterstitialAd::Create(interstitialID);
        interstitial->OnAdClosed = [this] { HandleInterstitialClosed(); };
        interstitial->OnAdLoaded = [this] { interstitial_backoff_ = {}; };
        interstitial->OnAdFailedToLoad = [this](const adsdk::AdError& e) {
            retry_later(interstitial_backoff_, e, [this] {
                if (!interstitial || !interstitial->IsLoaded()) RequestInterstitial();
            });
        };
        interstitial->LoadAd(CreateAdRequest());
    });
}

void Ads_Manager::RequestInterstitial2() {
    quietly([&] {
        interstitial2 = adsdk::InterstitialAd::Create(interstitialID2);
        interstitial2->OnAdClosed = [this] { HandleInterstitialClosed2(); };
        interstitial2->OnAdLoaded = [this] { interstitial2_backoff_ = {}; };
        interstitial2->OnAdFailedToLoad = [this](const adsdk::AdError& e) {
            retry_later(interstitial2_backoff_, e, [this] {
                if (!interstitial2 || !interstitial2->IsLoaded()) RequestInterstitial2();
            });
        };
        interstitial2->LoadAd(CreateAdRequest());
    });
}

void Ads_Manager::HandleInterstitialClosed() {
    quietly([&] { RequestInterstitial(); });
}
void Ads_Manager::HandleInterstitialClosed2() {
    quietly([&] { RequestInterstitial2(); });
}

void Ads_Manager::ShowInterstitial() {
    // Set ahead of the ready() test, so the condition is cleared even when no advert can be shown.
    videoCondition = VideoCondition::None;
    quietly([&] {
        if (!ready()) return;
        Log::info("Ads_Manager.ShowInterstitial");
        if (interstitial && interstitial->IsLoaded()) {
            Log::info("Int1");  // a diagnostic line, not an error
            interstitial->Show();
        } else {
            // Nothing is shown on this call. It starts a load, and a later call shows the advert
            // if it has arrived by then.
            RequestInterstitial();
        }
    });
}

void Ads_Manager::ShowInterstitial2() {
    quietly([&] {
        if (!ready()) return;
        if (interstitial2 && interstitial2->IsLoaded()) interstitial2->Show();
        else RequestInterstitial2();
    });
}

// On the manager's own object, so the wait outlives the scene change its caller starts.
Routine Ads_Manager::ShowInt1(int delay) {
    // The readiness tests come after the wait, inside ShowInterstitial, so an advert that finishes
    // loading during the delay can still be shown.
    co_await wait_realtime(delay);
    ShowInterstitial();
}

Routine Ads_Manager::ShowInt2(int delay) {
    co_await wait_realtime(delay);
    ShowInterstitial2();
}

void Ads_Manager::ShowInterstitial1OnDelay(int delay) { start_coroutine(ShowInt1(delay)); }
void Ads_Manager::ShowInterstitial2OnDelay(int delay) { start_coroutine(ShowInt2(delay)); }

void Ads_Manager::Show_Talvo_Zelt() {
    // ShowInterstitial makes the same test, but only after it has reset videoCondition; returning
    // here leaves that field untouched and writes no log line.
    if (!ready()) return;
    Log::info("Ads_Manager.Show_Talvo_Zelt");
    ShowInterstitial();
}

void Ads_Manager::LoadAd() {
    adsdk::AppOpenAd::Load(life_, appOpnId, adsdk::ScreenOrientation::LandscapeLeft, CreateAdRequest(),
                           [this](std::shared_ptr<adsdk::AppOpenAd> ad, std::optional<adsdk::AdError> error) {
                               if (error) {
                                   Log::info("Failed to load the ad. (reason: " + error->message + ")");
                                   retry_later(app_open_backoff_, *error, [this] {
                                       if (!adAppOpen) LoadAd();
                                   });
                                   return;
                               }
                               app_open_backoff_ = {};
                               adAppOpen = std::move(ad);
                           });
}

void Ads_Manager::OnAppStateChanged(adsdk::AppState state) {
    if (state == adsdk::AppState::Foreground) ShowAdIfAvailable();
}

// A second call before the first has answered would drop the advert it put up.
void Ads_Manager::ShowAdIfAvailable() {
    if (!adAppOpen || isShowingAd || app_open_asked_) return;
    app_open_asked_ = true;
    adAppOpen->OnAdDidDismissFullScreenContent = [this] { HandleAdDidDismissFullScreenContent(); };
    adAppOpen->OnAdFailedToPresentFullScreenContent = [this](const adsdk::AdError& e) {
        HandleAdFailedToPresentFullScreenContent(e);
    };
    adAppOpen->OnAdDidPresentFullScreenContent = [this] { HandleAdDidPresentFullScreenContent(); };
    adAppOpen->OnAdDidRecordImpression = [this] { HandleAdDidRecordImpression(); };
    adAppOpen->OnPaidEvent = [this](const adsdk::AdValue& v) { HandlePaidEventAppopen(v); };
    adAppOpen->Show();
}

void Ads_Manager::HandleAdDidPresentFullScreenContent() {
    Log::info("Displayed app open ad");
    isShowingAd = true;
}

void Ads_Manager::HandleAdDidRecordImpression() { Log::info("Recorded ad impression"); }

void Ads_Manager::HandlePaidEventAppopen(const adsdk::AdValue& v) {
    Log::info("Received paid event. (currency: " + v.CurrencyCode + ", value: " + std::to_string(v.Value));
}

// Whenever an app-open advert ends or fails while the menu still waits for one, the menu gets
// its backdrop down and its normal banners back; one that ends outside the menu leaves the
// wait on, so the next menu start tries again and is given back when that one ends.
void Ads_Manager::give_menu_back() {
    if (!MenuState::showAppOpen) return;
    isOnce = true;
    if (!AdvertHooks::hide_app_open_backdrop || !AdvertHooks::hide_app_open_backdrop()) return;
    MenuState::showAppOpen = false;
    ShowSmallZeltBannerT();
    ShowSmallZeltBannerBL();
    HideLargeZeltBannerBR();
    // The menu's normal layout whole: the banners a level left up (its own, or the menu's
    // dialog one it kept) go too.
    HideSmallZeltBannerTR();
    HideSmallZeltBannerTL();
}

void Ads_Manager::HandleAdDidDismissFullScreenContent() {
    Log::info("Closed app open ad");
    give_menu_back();
    adAppOpen = nullptr;
    isShowingAd = false;
    app_open_asked_ = false;
    LoadAd();
}

// Also gives the menu back, else its backdrop would stay up over the menu for good.
void Ads_Manager::HandleAdFailedToPresentFullScreenContent(const adsdk::AdError& error) {
    Log::info("Failed to present the ad (reason: " + error.message + ")");
    give_menu_back();
    adAppOpen = nullptr;
    app_open_asked_ = false;
    LoadAd();
}

}  // namespace hd
