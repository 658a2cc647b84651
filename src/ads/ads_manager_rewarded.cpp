// Ads_Manager: the rewarded advert behind every reward button, and the rewarded interstitial.
#include <algorithm>

#include "ads/ads_manager.h"
#include "ads/ads_steps.h"
#include "engine/log.h"

namespace hd {

void Ads_Manager::RequestReward() {
    guarded("Ads_Manager.RequestReward", [&] {
        if (!reqRewardedAdVideo) return;
        rewardedAd = nullptr;
        rewardedAd = adsdk::RewardedAd::Create(rewardedID);
        rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
        rewardedAd->OnAdOpening = [this] { HandleRewardedAdOpening(); };
        rewardedAd->OnAdFailedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
        rewardedAd->OnUserEarnedReward = [this](const adsdk::Reward&) { HandleUserEarnedReward(); };
        rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
        // Without this a failed load would leave every reward button dead for the rest of the run.
        rewardedAd->OnAdFailedToLoad = [this](const adsdk::AdError& e) { HandleRewardedAdFailedToLoad(e); };
        rewardedAd->LoadAd(CreateAdRequest());
        reqRewardedAdVideo = false;
    });
}

void Ads_Manager::HandleRewardedAdLoaded() {
    rewarded_retry_seconds = kFirstRetry;
    Log::info("HandleRewardedAdLoaded event received");
}

// Asked again after 2, 4, 8 ... up to 64 s; offline the wait repeats without growing.
void Ads_Manager::HandleRewardedAdFailedToLoad(const adsdk::AdError& error) {
    Log::info("HandleRewardedAdFailedToLoad event received with message: " + error.message + "; next request in " +
              std::to_string(int(rewarded_retry_seconds)) + " s");
    if (retry_pending_) return;
    retry_pending_ = true;
    start_coroutine(retry_rewarded(rewarded_retry_seconds));
    rewarded_retry_seconds = std::min(rewarded_retry_seconds * 2, kLastRetry);
}

Routine Ads_Manager::retry_rewarded(float seconds) {
    co_await wait_realtime(seconds);
    while (!IsInternetConnection()) co_await wait_realtime(seconds);
    retry_pending_ = false;
    reqRewardedAdVideo = true;
    RequestReward();
}

void Ads_Manager::HandleRewardedAdOpening() { Log::info("HandleRewardedAdOpening event received"); }

void Ads_Manager::HandleRewardedAdFailedToShow(const std::string& message) {
    Log::info("HandleRewardedAdFailedToShow event received with message: " + message);
    no_video_notice();
}

void Ads_Manager::HandleUserEarnedReward() { start_coroutine(wait_Reward()); }

void Ads_Manager::HandleRewardedAdClosed() {
    guarded("Ads_Manager.HandleRewardedAdClosed", [&] {
        Log::info("HandleRewardedAdClosed event received");
        reqRewardedAdVideo = true;
        RequestReward();
    });
}

void Ads_Manager::UserChoseToWatchAd() {
    guarded("Ads_Manager.UserChoseToWatchAd", [&] {
        if (ready() && rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
    });
}

void Ads_Manager::RequestRewardedInterstitial() {
    guarded("Ads_Manager.RequestRewardedInterstitial", [&] {
        adsdk::RewardedInterstitialAd::Load(
            life_, rewardedInterstitialId, CreateAdRequest(),
            [this](std::shared_ptr<adsdk::RewardedInterstitialAd> ad, std::optional<adsdk::AdError> error) {
                adLoadCallback(std::move(ad), error);
            });
    });
}

void Ads_Manager::adLoadCallback(std::shared_ptr<adsdk::RewardedInterstitialAd> ad,
                                 std::optional<adsdk::AdError> error) {
    if (error) return;
    rewardedInterstitialAd = std::move(ad);
    rewardedInterstitialAd->OnAdFailedToPresentFullScreenContent = [this](const adsdk::AdError& e) {
        HandleAdFailedToPresent(e);
    };
    rewardedInterstitialAd->OnAdDidDismissFullScreenContent = [this] { HandleAdDidDismiss(); };
}

void Ads_Manager::ShowRewardedInterstitialAd() {
    guarded("Ads_Manager.ShowRewardedInterstitialAd", [&] {
        if (!rewardedInterstitialAd) return;
        rewardedInterstitialAd->Show([this](const adsdk::Reward&) { userEarnedRewardCallback(); });
        RequestRewardedInterstitial();
    });
}

void Ads_Manager::userEarnedRewardCallback() {
    guarded("Ads_Manager.userEarnedRewardCallback", [&] { start_coroutine(rewardUser()); });
}

void Ads_Manager::HandleAdFailedToPresent(const adsdk::AdError& error) {
    Log::info("Rewardedinterstitial failed to load" + error.message);
}

void Ads_Manager::HandleAdDidDismiss() { RequestRewardedInterstitial(); }

}  // namespace hd
