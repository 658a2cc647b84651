// Ads_Manager: the rewarded advert behind every reward button, and the rewarded interstitial.
#include "ads/ads_manager.h"
#include "ads/ads_steps.h"
#include "engine/log.h"

namespace hd {

// Runs only while `reqRewardedAdVideo` is set, so repeated calls cannot replace an advert that is
// still loading or waiting to be shown. The flag is cleared last: if creating or loading throws,
// it stays set and the next call tries again.
void Ads_Manager::RequestReward() {
    guarded("Ads_Manager.RequestReward", [&] {
        if (!reqRewardedAdVideo) return;
        // Drops the old advert first, so a throw in `Create` leaves no used one behind for
        // `UserChoseToWatchAd` to find.
        rewardedAd = nullptr;
        rewardedAd = adsdk::RewardedAd::Create(rewardedID);
        rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
        rewardedAd->OnAdOpening = [this] { HandleRewardedAdOpening(); };
        rewardedAd->OnAdFailedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
        // The earned event is bound at the show, with the kind asked for then.
        rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
        // Without this a failed load would leave every reward button dead for the rest of the run.
        rewardedAd->OnAdFailedToLoad = [this](const adsdk::AdError& e) { HandleRewardedAdFailedToLoad(e); };
        rewardedAd->LoadAd(CreateAdRequest());
        rewarded_loading_ = true;
        reqRewardedAdVideo = false;
    });
}

void Ads_Manager::HandleRewardedAdLoaded() {
    rewarded_loading_ = false;
    // Back to the initial backoff, so a later failure does not inherit the wait built up by
    // earlier ones.
    rewarded_backoff_ = {};
    Log::info("HandleRewardedAdLoaded event received");
}

void Ads_Manager::HandleRewardedAdFailedToLoad(const adsdk::AdError& error) {
    rewarded_loading_ = false;
    Log::info("HandleRewardedAdFailedToLoad event received with message: " + error.message + "; next request in " +
              std::to_string(int(rewarded_backoff_.seconds)) + " s");
    retry_later(rewarded_backoff_, error, [this] {
        // Another request may have brought an advert in during the wait; asking again would throw
        // that one away.
        if (rewardedAd && rewardedAd->IsLoaded()) return;
        // The failed request cleared the flag, and `RequestReward` would return at once without
        // this.
        reqRewardedAdVideo = true;
        RequestReward();
    });
}

void Ads_Manager::HandleRewardedAdOpening() { Log::info("HandleRewardedAdOpening event received"); }

void Ads_Manager::HandleRewardedAdFailedToShow(const std::string& message) {
    Log::info("HandleRewardedAdFailedToShow event received with message: " + message);
    no_video_notice();
}

// The kind is the one bound at the show, not the current `videoCondition`, which may have changed
// while the advert played.
void Ads_Manager::HandleUserEarnedReward(VideoCondition kind) { start_coroutine(wait_Reward(kind)); }

void Ads_Manager::HandleRewardedAdClosed() {
    guarded("Ads_Manager.HandleRewardedAdClosed", [&] {
        Log::info("HandleRewardedAdClosed event received");
        // The closed advert is spent, so the flag is raised again to let `RequestReward` replace
        // it with a new one.
        reqRewardedAdVideo = true;
        RequestReward();
    });
}

// Does nothing when no advert is loaded: it neither requests one nor tells the player.
void Ads_Manager::UserChoseToWatchAd() {
    guarded("Ads_Manager.UserChoseToWatchAd", [&] {
        if (ready() && rewardedAd && rewardedAd->IsLoaded()) show_rewarded();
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

// A failed load is asked for again (the spare's unit may be empty: then it never is).
void Ads_Manager::adLoadCallback(std::shared_ptr<adsdk::RewardedInterstitialAd> ad,
                                 std::optional<adsdk::AdError> error) {
    // Returns before `ad` is touched, so after a failure `rewardedInterstitialAd` still holds
    // whatever it held before.
    if (error) return retry_later(rewarded_interstitial_backoff_, *error, [this] { RequestRewardedInterstitial(); });
    rewarded_interstitial_backoff_ = {};
    rewardedInterstitialAd = std::move(ad);
    // The handlers go on the member because `ad` has just been moved from and is empty.
    rewardedInterstitialAd->OnAdFailedToPresentFullScreenContent = [this](const adsdk::AdError& e) {
        HandleAdFailedToPresent(e);
    };
    rewardedInterstitialAd->OnAdDidDismissFullScreenContent = [this] { HandleAdDidDismiss(); };
}

void Ads_Manager::ShowRewardedInterstitialAd() {
    guarded("Ads_Manager.ShowRewardedInterstitialAd", [&] {
        if (!rewardedInterstitialAd) return;
        // Copied now because the reward arrives later: a `ShowInterstitial` in between sets
        // `videoCondition` to None, and the player would lose the kind asked for.
        const VideoCondition kind = videoCondition;
        rewardedInterstitialAd->Show([this, kind](const adsdk::Reward&) { userEarnedRewardCallback(kind); });
        // Asks for the next advert straight away; the member is replaced only when
        // `adLoadCallback` receives it.
        RequestRewardedInterstitial();
    });
}

void Ads_Manager::userEarnedRewardCallback(VideoCondition kind) {
    guarded("Ads_Manager.userEarnedRewardCallback", [&] { start_coroutine(rewardUser(kind)); });
}

void Ads_Manager::HandleAdFailedToPresent(const adsdk::AdError& error) {
    Log::info("Rewardedinterstitial failed to load" + error.message);
}

void Ads_Manager::HandleAdDidDismiss() { RequestRewardedInterstitial(); }

}  // namespace hd
