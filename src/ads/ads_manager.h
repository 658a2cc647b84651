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
    void ShowInterstitial2OnDelay(int delay);
    void ShowSmallZeltBannerTL();
    void HideSmallZeltBannerTL();
    void ShowLargeZeltBannerBR();
    void HideLargeZeltBannerBR();

    static void describe(Describe<Ads_Manager>& d);
};

}  // namespace hd
