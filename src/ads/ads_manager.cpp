#include "ads/ads_manager.h"

#include <string>

#include "engine/describe.h"
#include "engine/log.h"

namespace hd {

Ref<Ads_Manager> Ads_Manager::Instance;

namespace {
void not_built(const char* op) { Log::warning(std::string("Ads_Manager.") + op + ": the advert layer is not built yet"); }
}  // namespace

void Ads_Manager::ShowTalvoRewardVideo() { not_built("ShowTalvoRewardVideo"); }
void Ads_Manager::ShowInterstitial() { not_built("ShowInterstitial"); }
void Ads_Manager::ShowInterstitial2() { not_built("ShowInterstitial2"); }
void Ads_Manager::ShowInterstitial2OnDelay(int) { not_built("ShowInterstitial2OnDelay"); }
void Ads_Manager::ShowSmallZeltBannerTL() { not_built("ShowSmallZeltBannerTL"); }
void Ads_Manager::HideSmallZeltBannerTL() { not_built("HideSmallZeltBannerTL"); }
void Ads_Manager::ShowLargeZeltBannerBR() { not_built("ShowLargeZeltBannerBR"); }
void Ads_Manager::HideLargeZeltBannerBR() { not_built("HideLargeZeltBannerBR"); }

void Ads_Manager::describe(Describe<Ads_Manager>& d) {
    d.base<Component>();
    d.static_field("Instance", &Instance);
    d.field("videoCondition", &Ads_Manager::videoCondition);
    d.op("ShowTalvoRewardVideo", &Ads_Manager::ShowTalvoRewardVideo).op("ShowInterstitial", &Ads_Manager::ShowInterstitial);
    d.op("ShowInterstitial2", &Ads_Manager::ShowInterstitial2).op("ShowInterstitial2OnDelay", &Ads_Manager::ShowInterstitial2OnDelay);
    d.op("ShowSmallZeltBannerTL", &Ads_Manager::ShowSmallZeltBannerTL).op("HideSmallZeltBannerTL", &Ads_Manager::HideSmallZeltBannerTL);
    d.op("ShowLargeZeltBannerBR", &Ads_Manager::ShowLargeZeltBannerBR).op("HideLargeZeltBannerBR", &Ads_Manager::HideLargeZeltBannerBR);
}

}  // namespace hd
