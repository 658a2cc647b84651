// Ads_Manager: the two interstitials with their delayed forms, and the app-open advert.
#include "ads/ads_manager.h"
#include "ads/ads_steps.h"
#include "common/advert_hooks.h"
#include "common/game_statics.h"
#include "engine/log.h"

namespace hd {

void Ads_Manager::LoadInterstitials() {
    RequestInterstitial();
    RequestInterstitial2();
}

void Ads_Manager::RequestInterstitial() {
    quietly([&] {
        interstitial = adsdk::InterstitialAd::Create(interstitialID);
        interstitial->OnAdClosed = [this] { HandleInterstitialClosed(); };
        interstitial->OnAdLoaded = [] {};
        interstitial->LoadAd(CreateAdRequest());
    });
}

void Ads_Manager::RequestInterstitial2() {
    quietly([&] {
        interstitial2 = adsdk::InterstitialAd::Create(interstitialID2);
        interstitial2->OnAdClosed = [this] { HandleInterstitialClosed2(); };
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
    videoCondition = VideoCondition::None;
    quietly([&] {
        if (!ready()) return;
        Log::info("Ads_Manager.ShowInterstitial");
        if (interstitial && interstitial->IsLoaded()) {
            Log::info("Int1");  // a diagnostic line, not an error
            interstitial->Show();
        } else {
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
    if (!ready()) return;
    Log::info("Ads_Manager.Show_Talvo_Zelt");
    ShowInterstitial();
}

void Ads_Manager::LoadAd() {
    adsdk::AppOpenAd::Load(life_, appOpnId, adsdk::ScreenOrientation::LandscapeLeft, CreateAdRequest(),
                           [this](std::shared_ptr<adsdk::AppOpenAd> ad, std::optional<adsdk::AdError> error) {
                               if (error) {
                                   Log::info("Failed to load the ad. (reason: " + error->message + ")");
                                   return;
                               }
                               adAppOpen = std::move(ad);
                           });
}

void Ads_Manager::OnAppStateChanged(adsdk::AppState state) {
    if (state == adsdk::AppState::Foreground) ShowAdIfAvailable();
}

void Ads_Manager::ShowAdIfAvailable() {
    if (!adAppOpen || isShowingAd) return;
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

// The first app-open advert to close while the menu waits for it gives the menu back its
// normal banners; later ones only reload.
void Ads_Manager::restore_menu_once() {
    if (isOnce || !MenuState::showAppOpen) return;
    isOnce = true;
    if (!AdvertHooks::hide_app_open_backdrop || !AdvertHooks::hide_app_open_backdrop()) return;
    MenuState::showAppOpen = false;
    ShowSmallZeltBannerT();
    ShowSmallZeltBannerBL();
    HideLargeZeltBannerBR();
}

void Ads_Manager::HandleAdDidDismissFullScreenContent() {
    Log::info("Closed app open ad");
    restore_menu_once();
    adAppOpen = nullptr;
    isShowingAd = false;
    LoadAd();
}

// Also gives the menu back, else its backdrop would stay up over the menu for good.
void Ads_Manager::HandleAdFailedToPresentFullScreenContent(const adsdk::AdError& error) {
    Log::info("Failed to present the ad (reason: " + error.message + ")");
    restore_menu_once();
    adAppOpen = nullptr;
    LoadAd();
}

}  // namespace hd
