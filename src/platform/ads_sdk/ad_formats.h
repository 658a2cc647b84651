#pragma once
// The advert formats of our SDK, in the object model mobile SDKs give games: objects created
// with an ad-unit id, loaded with a request, raising events the caller subscribes to. Every
// event and callback arrives on the main thread (AdService hands them over) and never after
// the object, or the ticket of a static load, has been dropped; an advert on screen lives until
// its dismissal has been delivered, whoever drops it meanwhile, as real SDKs keep it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/ad_types.h"

namespace hd::adsdk {

// The life of whoever waits for a static load or for initialisation: once the caller drops
// it, the callback is dropped instead of run.
struct Ticket {};
using TicketPtr = std::shared_ptr<Ticket>;

struct InitializationStatus {
    std::vector<std::string> adapters{"homeday-house-network"};
};

class MobileAds {
public:
    static void Initialize(const TicketPtr& owner, std::function<void(const InitializationStatus&)> done);
    static bool initialized();
    // Our diagnostic overlay: the network's settings and every advert's state; `done` runs
    // once the player closes it (no error: it always opens).
    static void OpenAdInspector(std::function<void(std::optional<AdError>)> done);
};

// The full-screen formats created with an ad unit and loaded into the same object: the
// interstitial, and the rewarded advert, which adds its earned-reward event.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string&)> OnAdFailedToShow;
    std::function<void()> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    const std::string& unit() const { return unit_; }
    virtual ~FullScreenAd() = default;

protected:
    FullScreenAd(std::string unit, AdFormat format) : unit_(std::move(unit)), format_(format) {}
    // Puts it on screen; `earned` (rewarded only) raises the reward once it has played.
    void show(std::function<void()> earned);

private:
    std::string unit_;
    AdFormat format_;
    bool loaded_ = false;
};

class RewardedAd : public FullScreenAd {
public:
    static std::shared_ptr<RewardedAd> Create(std::string unit);
    std::function<void(const Reward&)> OnUserEarnedReward;
    void Show();

private:
    explicit RewardedAd(std::string unit) : FullScreenAd(std::move(unit), AdFormat::Rewarded) {}
};

class InterstitialAd : public FullScreenAd {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string unit);
    void Show() { show(nullptr); }

private:
    explicit InterstitialAd(std::string unit) : FullScreenAd(std::move(unit), AdFormat::Interstitial) {}
};

// The full-screen formats loaded by a static call: the advert object exists once loaded.
class PresentedAd : public std::enable_shared_from_this<PresentedAd> {
public:
    std::function<void(const AdError&)> OnAdFailedToPresentFullScreenContent;
    std::function<void()> OnAdDidPresentFullScreenContent;
    std::function<void()> OnAdDidRecordImpression;
    std::function<void()> OnAdDidDismissFullScreenContent;
    std::function<void(const AdValue&)> OnPaidEvent;
    const std::string& unit() const { return unit_; }
    virtual ~PresentedAd() = default;

protected:
    PresentedAd(std::string unit, AdFormat format) : unit_(std::move(unit)), format_(format) {}
    void present(std::function<void(const Reward&)> earned);
    std::string unit_;
    AdFormat format_;
    bool used_ = false;
};

class RewardedInterstitialAd : public PresentedAd {
public:
    using Loaded = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
    static void Load(const TicketPtr& owner, const std::string& unit, const AdRequest& request, Loaded done);
    void Show(std::function<void(const Reward&)> earned) { present(std::move(earned)); }
    explicit RewardedInterstitialAd(std::string unit) : PresentedAd(std::move(unit), AdFormat::RewardedInterstitial) {}
};

class AppOpenAd : public PresentedAd {
public:
    using Loaded = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    static void Load(const TicketPtr& owner, const std::string& unit, ScreenOrientation orientation,
                     const AdRequest& request, Loaded done);
    void Show() { present(nullptr); }
    explicit AppOpenAd(std::string unit) : PresentedAd(std::move(unit), AdFormat::AppOpen) {}
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(std::string unit, AdSize size, AdPosition position);
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    bool visible() const { return visible_; }
    bool loaded() const { return loaded_; }
    AdPosition position() const { return position_; }
    AdSize size() const { return size_; }
    const std::string& unit() const { return unit_; }

private:
    BannerView(std::string unit, AdSize size, AdPosition position)
        : unit_(std::move(unit)),
          size_(size),
          position_(position) {}
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;  // a new banner shows as soon as it has loaded, unless hidden
    bool loaded_ = false;
};

// The app moving to the foreground or the background, as the advertising SDK reports it.
class AppStateEventNotifier {
public:
    static int Subscribe(std::function<void(AppState)> f);
    static void Unsubscribe(int id);
};

}  // namespace hd::adsdk
