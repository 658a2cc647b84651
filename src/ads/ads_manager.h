#pragma once
// The persistent advert manager, as the scenes call it: the live instance, the pending reward
// kind and the show and hide operations. The advert layer behind these calls is not built yet:
// until it is, no manager object exists, `Instance` stays empty and callers skip their calls.
#include "ads/video_condition.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Ads_Manager : public Component {
public:
    static Ref<Ads_Manager> Instance;

    VideoCondition videoCondition = VideoCondition::None;

    void ShowTalvoRewardVideo();
    void ShowInterstitial();
    void ShowInterstitial2();
    void ShowInterstitial1OnDelay(int delay);
    void ShowInterstitial2OnDelay(int delay);
    bool IsAdAvailable() const;  // an app-open advert is loaded
    void ShowAdIfAvailable();
    void ShowSmallZeltBannerT();
    void HideSmallZeltBannerT();
    void ShowSmallZeltBannerTL();
    void HideSmallZeltBannerTL();
    void ShowSmallBannerTR();
    void HideSmallZeltBannerTR();
    void ShowSmallZeltBannerBL();
    void HideSmallZeltBannerBL();
    void ShowLargeZeltBannerBR();
    void HideLargeZeltBannerBR();

    static void describe(Describe<Ads_Manager>& d);
};

}  // namespace hd
