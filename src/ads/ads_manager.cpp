/*
 * Starts the advert SDK, tests whether adverts can be shown, pays rewards and schedules new
 * requests after failed loads. Awake settles which manager survives, Start initialises the SDK if
 * the device is online, and the SDK's completion callback sends out the first banner, interstitial
 * and rewarded requests. When the start was offline, the first show that finds a connection
 * initialises it instead. A reward's kind is copied when its advert is shown and handed along to
 * pay(), so later requests can't change it. Retries share one coroutine, with a separate backoff
 * state for each advert.
 */
#include "ads/ads_manager.h"
#include "ads/ads_steps.h"

#include <algorithm>
#include <string>

#include "common/advert_hooks.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "platform/ads_sdk/ad_overlay.h"
#include "platform/device.h"

#ifndef HOMEDAY_AD_UNIT_APP_OPEN
// The one guard above covers all seven macros, so a build that defines the app-open unit has to
// define the other six as well.
#define HOMEDAY_AD_UNIT_APP_OPEN ""
#define HOMEDAY_AD_UNIT_BANNER1 ""
#define HOMEDAY_AD_UNIT_BANNER2 ""
#define HOMEDAY_AD_UNIT_INTERSTITIAL1 ""
#define HOMEDAY_AD_UNIT_INTERSTITIAL2 ""
#define HOMEDAY_AD_UNIT_REWARDED ""
#define HOMEDAY_AD_UNIT_REWARDED_INTERSTITIAL ""
#endif

namespace hd {

Ref<Ads_Manager> Ads_Manager::Instance;

namespace {
constexpr double kRewardDelayReal = 0.1;  // wait_Reward
// rewardUser waits this long in game time and then starts wait_Reward, which adds 0.1 s of real
// time: about 0.3 s in all at time scale 1.
constexpr double kRewardDelayGame = 0.2;  // rewardUser
constexpr double kInterstitialsAfter = 0.15;

}  // namespace

Ads_Manager::Ads_Manager()
    : appOpnId(HOMEDAY_AD_UNIT_APP_OPEN),
      BannerID1(HOMEDAY_AD_UNIT_BANNER1),
      BannerID2(HOMEDAY_AD_UNIT_BANNER2),
      interstitialID(HOMEDAY_AD_UNIT_INTERSTITIAL1),
      interstitialID2(HOMEDAY_AD_UNIT_INTERSTITIAL2),
      rewardedID(HOMEDAY_AD_UNIT_REWARDED),
      rewardedInterstitialId(HOMEDAY_AD_UNIT_REWARDED_INTERSTITIAL) {}

void Ads_Manager::Awake() {
    device().set_keep_awake(true);
    // A second manager, for instance from loading its scene again, destroys its own object and
    // leaves Instance alone. Its registered_ stays false, so Start does nothing should it still
    // run.
    if (Instance && Instance.get() != this) {
        Engine::get().destroy(object());  // the first manager keeps its state
        return;
    }
    Instance = this;
    registered_ = true;
    Engine::get().dont_destroy_on_load(object());
}

void Ads_Manager::Start() {
    if (!registered_) return;
    // The identifiers are swapped before InitializeAds, because the requests it sets off use these
    // fields.
    if (enableTestMode) {
        interstitialID = interstitialID2 = adsdk::test_ids::Interstitial;
        BannerID1 = BannerID2 = adsdk::test_ids::Banner;
        appOpnId = adsdk::test_ids::AppOpen;
        rewardedID = adsdk::test_ids::Rewarded;
    }
    SmallBannerOnceLoadedT = SmallBannerOnceLoadedTL = SmallBannerOnceLoadedTR = false;
    SmallBannerOnceLoadedBM = LargeBannerOnceLoaded = false;
    // Offline nothing is started; isAdInitialized stays false, which lets CheckInitialization
    // start the SDK at a later show.
    if (IsInternetConnection()) InitializeAds();
    else isAdInitialized = false;
}

void Ads_Manager::OnDestroy() {
    // The listener captured this, so it must not outlive the manager. An id of 0 means no
    // subscription, as in a duplicate that never started.
    if (app_state_listener_) adsdk::AppStateEventNotifier::Unsubscribe(app_state_listener_);
    app_state_listener_ = 0;
}

bool Ads_Manager::IsInternetConnection() const { return device().reachable(); }

// The call that starts the SDK still returns false, so that show is given up and a later one gets
// true. True means that initialisation has begun, not that it has completed.
bool Ads_Manager::CheckInitialization() {
    if (isAdInitialized) return true;
    isAdInitialized = false;
    InitializeAds();
    return false;
}

// The connection is tested first, so an offline show doesn't start the SDK.
bool Ads_Manager::ready() { return IsInternetConnection() && CheckInitialization(); }

void Ads_Manager::InitializeAds() {
    quietly([&] {
        LoadAd();
        // Subscribing once per manager keeps a single app state change from being handled twice.
        if (!app_state_listener_)
            app_state_listener_ =
                adsdk::AppStateEventNotifier::Subscribe([this](adsdk::AppState s) { OnAppStateChanged(s); });
    });
    // Set before Initialize, so that a show arriving before the completion callback doesn't start
    // the SDK a second time.
    isAdInitialized = true;
    adsdk::MobileAds::Initialize(life_, [this](const adsdk::InitializationStatus&) { OnInitializationComplete(); });
}

// The SDK's status report is not read: every request goes out whatever it says.
void Ads_Manager::OnInitializationComplete() {
    // From here on unavailable_notice no longer counts the SDK's start as a video on its way; only
    // a rewarded load still out does.
    init_complete_ = true;
    quietly([&] {
        RequestSmallBannerT();
        RequestSmallBannerBL();
        RequestSmallBannerTR();
        RequestSmallBannerTL();
    });
    quietly([&] { RequestLargeBannerRight(); });
    // The method is invoked by its name as a string, so the compiler won't catch a rename.
    quietly([&] { Invoke("LoadInterstitials", kInterstitialsAfter); });
    guarded("Ads_Manager.RequestReward", [&] {
        reqRewardedAdVideo = true;
        RequestReward();
    });
    guarded("Ads_Manager.RequestRewardedInterstitial", [&] { RequestRewardedInterstitial(); });
}

// Offline at start and online now: a reward tap starts the SDK, as every other show does.
void Ads_Manager::ShowTalvoRewardVideo() {
    // The order matters: the offline test comes before anything that would start the SDK. A tap
    // that starts it gets its notice after isAdInitialized was set, so while completion is
    // outstanding the player is told that a video is loading.
    guarded("Ads_Manager.ShowTalvoRewardVideo", [&] {
        if (!IsInternetConnection()) no_video_notice();
        else if (!CheckInitialization()) unavailable_notice();
        else show_rewarded();
    });
}

void Ads_Manager::show_rewarded() {
    if (!rewardedAd || !rewardedAd->IsLoaded()) return unavailable_notice();
    // Copied now because videoCondition may change while the advert plays; the callback then pays
    // what was asked for at the show.
    const VideoCondition kind = videoCondition;
    rewardedAd->OnUserEarnedReward = [this, kind](const adsdk::Reward&) { HandleUserEarnedReward(kind); };
    rewardedAd->Show();
}

void Ads_Manager::no_video_notice() { adsdk::show_notice(adsdk::kNoVideoNotice); }

// While the SDK starts or a load is out, a video is on its way; otherwise none can come now.
void Ads_Manager::unavailable_notice() const {
    const bool coming = (isAdInitialized && !init_complete_) || rewarded_loading_;
    adsdk::show_notice(coming ? adsdk::kLoadingNotice : adsdk::kNoVideoNotice);
}

Routine Ads_Manager::wait_Reward(VideoCondition kind) {
    // Real time, so this wait also ends while the game's time scale is 0.
    co_await wait_realtime(kRewardDelayReal);
    pay(kind);
}

Routine Ads_Manager::rewardUser(VideoCondition kind) {
    co_await wait_seconds(kRewardDelayGame);
    start_coroutine(wait_Reward(kind));
}

// Pays the kind recorded at this moment, without checking that an advert was watched.
void Ads_Manager::Get_Reward() { pay(videoCondition); }

// A kind whose controller has gone (its scene was left) pays nothing rather than failing.
// A kind asked for since this advert was shown stays recorded for its own advert.
void Ads_Manager::pay(VideoCondition kind) {
    // Done before the payer is looked up, so the game runs at normal speed again even when nothing
    // is paid.
    Engine::get().time.time_scale = 1;
    guarded("Ads_Manager.Get_Reward", [&] {
        auto payer = AdvertHooks::rewards.find(kind);
        // This leaves only the lambda; the recorded kind is still cleared below.
        if (payer == AdvertHooks::rewards.end()) return;
        if (!payer->second.pay || !payer->second.pay())
            Log::warning("Ads_Manager.Get_Reward: reward " + std::to_string(int(kind)) +
                         " not paid: " + payer->second.who + " is not present");
    });
    if (videoCondition == kind) videoCondition = VideoCondition::None;
}

// An empty ad unit can never fill, so it is not asked again.
void Ads_Manager::retry_later(Backoff& b, const adsdk::AdError& error, std::function<void()> request) {
    // While a retry is pending, further failures neither start a second coroutine nor lengthen the
    // wait.
    if (b.pending || error.code == adsdk::kErrorInvalidRequest) return;
    b.pending = true;
    // The coroutine gets the wait as it was before doubling: successive failures wait 2, 4, 8, 16,
    // 32, 64 and then 64 s again. It keeps a pointer to b, so b has to be a member of the manager
    // and not a local.
    start_coroutine(retry(&b, b.seconds, std::move(request)));
    b.seconds = std::min(b.seconds * 2, kLastRetry);
}

// Offline the wait repeats without growing.
Routine Ads_Manager::retry(Backoff* b, float seconds, std::function<void()> request) {
    // With a wait of 8 s, a device offline at 8 s and 16 s but online at 24 s sends its request at
    // 24 s.
    co_await wait_realtime(seconds);
    while (!IsInternetConnection()) co_await wait_realtime(seconds);
    // Cleared before the request, since a failure reported during the call would otherwise find
    // pending set and schedule nothing.
    b->pending = false;
    quietly(request);
}

// Registers the manager's state and operations under string names, so renaming one here changes
// what callers by name must use.
void Ads_Manager::describe(Describe<Ads_Manager>& d) {
    using A = Ads_Manager;
    d.base<Component>();
    d.static_field("Instance", &Instance);
    d.field("appOpnId", &A::appOpnId).field("BannerID1", &A::BannerID1).field("BannerID2", &A::BannerID2);
    d.field("interstitialID", &A::interstitialID).field("interstitialID2", &A::interstitialID2);
    d.field("rewardedID", &A::rewardedID).field("rewardedInterstitialId", &A::rewardedInterstitialId);
    // Reads a position as its integer value; the setter ignores what it is given and returns
    // false, so the property can't be changed by name. The member pointer is captured by value
    // because the getter outlives this helper.
    auto position = [&d](const char* name, adsdk::AdPosition A::*p) {
        d.property(
            name, [p](A& a) { return Value::of(int(a.*p)); }, [](A&, const Value&) { return false; });
    };
    position("bannerSmallPositionT", &A::bannerSmallPositionT);
    position("bannerSmallPositionTL", &A::bannerSmallPositionTL);
    position("bannerSmallPositionTR", &A::bannerSmallPositionTR);
    position("bannerSmallPositionBL", &A::bannerSmallPositionBL);
    position("bannerLargePositionRight", &A::bannerLargePositionRight);
    d.field("enableTestMode", &A::enableTestMode);
    d.field("isAdInitialized", &A::isAdInitialized).field("videoCondition", &A::videoCondition);
    d.field("reqRewardedAdVideo", &A::reqRewardedAdVideo);
    // Shows the wait the next failure will use, not the one running: during the first 2 s wait it
    // already reads 4.
    d.property(
        "rewardedRetrySeconds", [](A& a) { return Value::of(double(a.rewarded_backoff_.seconds)); },
        [](A&, const Value&) { return false; });
    d.field("isShowingAd", &A::isShowingAd).field("isOnce", &A::isOnce);
    d.field("SmallBannerOnceLoadedT", &A::SmallBannerOnceLoadedT)
        .field("SmallBannerOnceLoadedTL", &A::SmallBannerOnceLoadedTL);
    d.field("SmallBannerOnceLoadedTR", &A::SmallBannerOnceLoadedTR)
        .field("SmallBannerOnceLoadedBM", &A::SmallBannerOnceLoadedBM);
    d.field("LargeBannerOnceLoaded", &A::LargeBannerOnceLoaded);
    // The SDK objects read as whether they exist; `rewardedAd.loaded`-style detail is under Ads.*.
    auto exists = [&d](const char* name, auto A::*p) {
        d.property(
            name, [p](A& a) { return Value::of((a.*p) != nullptr); }, [](A&, const Value&) { return false; });
    };
    exists("rewardedAd", &A::rewardedAd);
    exists("rewardedInterstitialAd", &A::rewardedInterstitialAd);
    exists("interstitial", &A::interstitial);
    exists("interstitial2", &A::interstitial2);
    exists("adAppOpen", &A::adAppOpen);
    exists("smallbannerViewT", &A::smallbannerViewT);
    exists("smallbannerViewTL", &A::smallbannerViewTL);
    exists("smallBannerViewTR", &A::smallBannerViewTR);
    exists("smallbannerViewBM", &A::smallbannerViewBM);
    exists("largebannerViewRight", &A::largebannerViewRight);
    // Worked out at each read from whether the app-open advert object exists, so there is no
    // stored flag to keep in step.
    d.property(
        "IsAdAvailable", [](A& a) { return Value::of(a.IsAdAvailable()); }, [](A&, const Value&) { return false; });
    d.op("ShowTalvoRewardVideo", &A::ShowTalvoRewardVideo).op("Get_Reward", &A::Get_Reward);
    d.op("RequestReward", &A::RequestReward).op("UserChoseToWatchAd", &A::UserChoseToWatchAd);
    d.op("RequestRewardedInterstitial", &A::RequestRewardedInterstitial)
        .op("ShowRewardedInterstitialAd", &A::ShowRewardedInterstitialAd);
    d.op("ShowInterstitial", &A::ShowInterstitial).op("ShowInterstitial2", &A::ShowInterstitial2);
    d.op("ShowInterstitial1OnDelay", &A::ShowInterstitial1OnDelay)
        .op("ShowInterstitial2OnDelay", &A::ShowInterstitial2OnDelay);
    d.op("Show_Talvo_Zelt", &A::Show_Talvo_Zelt)
        .op("LoadInterstitials", &A::LoadInterstitials)
        .op("LoadAd", &A::LoadAd);
    // ShowAppOpenAd is a second name for ShowAdIfAvailable, and HideSmallBannerTR below is one for
    // HideSmallZeltBannerTR; both names stay callable.
    d.op("ShowAdIfAvailable", &A::ShowAdIfAvailable).op("ShowAppOpenAd", &A::ShowAppOpenAd);
    d.op("ShowSmallZeltBannerT", &A::ShowSmallZeltBannerT).op("HideSmallZeltBannerT", &A::HideSmallZeltBannerT);
    d.op("ShowSmallZeltBannerTL", &A::ShowSmallZeltBannerTL).op("HideSmallZeltBannerTL", &A::HideSmallZeltBannerTL);
    d.op("ShowSmallBannerTR", &A::ShowSmallBannerTR).op("HideSmallZeltBannerTR", &A::HideSmallZeltBannerTR);
    d.op("HideSmallBannerTR", &A::HideSmallBannerTR);
    d.op("ShowSmallZeltBannerBL", &A::ShowSmallZeltBannerBL).op("HideSmallZeltBannerBL", &A::HideSmallZeltBannerBL);
    d.op("ShowLargeZeltBannerBR", &A::ShowLargeZeltBannerBR).op("HideLargeZeltBannerBR", &A::HideLargeZeltBannerBR);
}

}  // namespace hd
