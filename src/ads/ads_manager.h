#pragma once
// The persistent advert manager: one instance for the whole run, made on the splash scene's
// object and reached through `Instance`. It owns every advert object of our SDK layer.
// ads_manager.cpp: start-up, the readiness test and the reward payout; _rewarded.cpp: the
// rewarded and rewarded-interstitial adverts; _interstitials.cpp: the two interstitials and the
// app-open advert; _banners.cpp: the five banner placements.
#include <functional>
#include <memory>
#include <string>

#include "common/video_condition.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "platform/ads_sdk/ad_formats.h"

namespace hd {

// A failed load is asked for again after 2, 4 ... 64 s online; a load that fills starts the
// wait from 2 s again.
struct AdBackoff {
    static constexpr float kFirst = 2, kLast = 64;
    float seconds = kFirst;
    bool pending = false;
};

class Ads_Manager : public Component {
public:
    static Ref<Ads_Manager> Instance;

    // Ad units: values of the build; test mode swaps in the SDK's test identifiers at start-up.
    std::string appOpnId, BannerID1, BannerID2, interstitialID, interstitialID2, rewardedID, rewardedInterstitialId;
    adsdk::AdPosition bannerSmallPositionT = adsdk::AdPosition::Top;
    adsdk::AdPosition bannerSmallPositionTL = adsdk::AdPosition::TopLeft;
    adsdk::AdPosition bannerSmallPositionTR = adsdk::AdPosition::TopRight;
    adsdk::AdPosition bannerSmallPositionBL = adsdk::AdPosition::BottomLeft;
    adsdk::AdPosition bannerLargePositionRight = adsdk::AdPosition::BottomRight;
    bool enableTestMode = false;  // set in the scene

    bool isAdInitialized = false;  // SDK initialisation started; stays true
    VideoCondition videoCondition = VideoCondition::None;
    bool reqRewardedAdVideo = true;

    // Advert objects, owned here.
    std::shared_ptr<adsdk::RewardedAd> rewardedAd;
    std::shared_ptr<adsdk::RewardedInterstitialAd> rewardedInterstitialAd;
    std::shared_ptr<adsdk::InterstitialAd> interstitial, interstitial2;
    std::shared_ptr<adsdk::AppOpenAd> adAppOpen;
    bool isShowingAd = false;
    bool isOnce = false;

    std::shared_ptr<adsdk::BannerView> smallbannerViewT, smallbannerViewTL, smallBannerViewTR, smallbannerViewBM,
        largebannerViewRight;
    bool SmallBannerOnceLoadedT = false, SmallBannerOnceLoadedTL = false, SmallBannerOnceLoadedTR = false;
    bool SmallBannerOnceLoadedBM = false, LargeBannerOnceLoaded = false;

    Ads_Manager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Core.
    bool IsInternetConnection() const;
    void ShowTalvoRewardVideo();
    void Get_Reward();
    // Tells the player a reward button has nothing to play (offline, or no advert loaded).
    static void no_video_notice();
    static constexpr float kFirstRetry = AdBackoff::kFirst, kLastRetry = AdBackoff::kLast;
    using Backoff = AdBackoff;

    // Rewarded and rewarded-interstitial adverts.
    void RequestReward();
    void UserChoseToWatchAd();
    void RequestRewardedInterstitial();
    void ShowRewardedInterstitialAd();

    // Interstitials and the app-open advert.
    void ShowInterstitial();
    void ShowInterstitial2();
    void ShowInterstitial1OnDelay(int delay);
    void ShowInterstitial2OnDelay(int delay);
    void Show_Talvo_Zelt();
    void LoadInterstitials();
    void LoadAd();
    bool IsAdAvailable() const { return adAppOpen != nullptr; }
    void ShowAdIfAvailable();
    void ShowAppOpenAd() { ShowAdIfAvailable(); }
    void OnAppStateChanged(adsdk::AppState state);

    // Banners.
    void ShowSmallZeltBannerT();
    void HideSmallZeltBannerT();
    void ShowSmallZeltBannerTL();
    void HideSmallZeltBannerTL();
    void ShowSmallBannerTR();
    void HideSmallZeltBannerTR();
    void HideSmallBannerTR() { HideSmallZeltBannerTR(); }
    void ShowSmallZeltBannerBL();
    void HideSmallZeltBannerBL();
    void ShowLargeZeltBannerBR();
    void HideLargeZeltBannerBR();

    static void describe(Describe<Ads_Manager>& d);

private:
    bool CheckInitialization();
    bool ready();  // the readiness test of every show
    void InitializeAds();
    void OnInitializationComplete();
    // The reward kind rides with the advert from its show: `kind` is what was asked for then.
    void pay(VideoCondition kind);
    void show_rewarded();
    void unavailable_notice() const;  // loading, or none to come
    Routine wait_Reward(VideoCondition kind);
    Routine rewardUser(VideoCondition kind);
    void retry_later(Backoff& b, const adsdk::AdError& error, std::function<void()> request);
    Routine retry(Backoff* b, float seconds, std::function<void()> request);
    Routine ShowInt1(int delay);
    Routine ShowInt2(int delay);
    adsdk::AdRequest CreateAdRequest() const { return adsdk::AdRequest::Builder().Build(); }

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const adsdk::AdError& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(VideoCondition kind);
    void HandleRewardedAdClosed();
    void adLoadCallback(std::shared_ptr<adsdk::RewardedInterstitialAd> ad, std::optional<adsdk::AdError> error);
    void userEarnedRewardCallback(VideoCondition kind);
    void HandleAdFailedToPresent(const adsdk::AdError& error);
    void HandleAdDidDismiss();

    void RequestInterstitial();
    void RequestInterstitial2();
    void HandleInterstitialClosed();
    void HandleInterstitialClosed2();
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const adsdk::AdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEventAppopen(const adsdk::AdValue& value);
    void give_menu_back();

    void request_banner(std::shared_ptr<adsdk::BannerView>& view, const std::string& unit, adsdk::AdSize size,
                        adsdk::AdPosition pos, bool& loaded_flag, Backoff& backoff);
    void RequestSmallBannerT();
    void RequestSmallBannerTL();
    void RequestSmallBannerTR();
    void RequestSmallBannerBL();
    void RequestLargeBannerRight();

    bool registered_ = false;
    int app_state_listener_ = 0;
    bool init_complete_ = false;     // the SDK's completion has arrived
    bool rewarded_loading_ = false;  // a rewarded load is out, not yet answered
    bool app_open_asked_ = false;    // shown, neither dismissed nor failed yet
    Backoff rewarded_backoff_, interstitial_backoff_, interstitial2_backoff_, app_open_backoff_,
        rewarded_interstitial_backoff_;
    Backoff banner_backoff_[5];                                  // T, TL, TR, BL, the large rectangle
    adsdk::TicketPtr life_ = std::make_shared<adsdk::Ticket>();  // SDK callbacks wait on it
};

}  // namespace hd
