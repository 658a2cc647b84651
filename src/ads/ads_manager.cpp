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
void Ads_Manager::ShowInterstitial1OnDelay(int) { not_built("ShowInterstitial1OnDelay"); }
void Ads_Manager::ShowInterstitial2OnDelay(int) { not_built("ShowInterstitial2OnDelay"); }
bool Ads_Manager::IsAdAvailable() const {
    not_built("IsAdAvailable");
    return false;
}
void Ads_Manager::ShowAdIfAvailable() { not_built("ShowAdIfAvailable"); }
void Ads_Manager::ShowSmallZeltBannerT() { not_built("ShowSmallZeltBannerT"); }
void Ads_Manager::HideSmallZeltBannerT() { not_built("HideSmallZeltBannerT"); }
void Ads_Manager::ShowSmallZeltBannerTL() { not_built("ShowSmallZeltBannerTL"); }
void Ads_Manager::HideSmallZeltBannerTL() { not_built("HideSmallZeltBannerTL"); }
void Ads_Manager::ShowSmallBannerTR() { not_built("ShowSmallBannerTR"); }
void Ads_Manager::HideSmallZeltBannerTR() { not_built("HideSmallZeltBannerTR"); }
void Ads_Manager::ShowSmallZeltBannerBL() { not_built("ShowSmallZeltBannerBL"); }
void Ads_Manager::HideSmallZeltBannerBL() { not_built("HideSmallZeltBannerBL"); }
void Ads_Manager::ShowLargeZeltBannerBR() { not_built("ShowLargeZeltBannerBR"); }
void Ads_Manager::HideLargeZeltBannerBR() { not_built("HideLargeZeltBannerBR"); }

void Ads_Manager::describe(Describe<Ads_Manager>& d) {
    d.base<Component>();
    d.static_field("Instance", &Instance);
    d.field("videoCondition", &Ads_Manager::videoCondition);
    d.op("ShowTalvoRewardVideo", &Ads_Manager::ShowTalvoRewardVideo).op("ShowInterstitial", &Ads_Manager::ShowInterstitial);
    d.op("ShowInterstitial2", &Ads_Manager::ShowInterstitial2).op("ShowInterstitial2OnDelay", &Ads_Manager::ShowInterstitial2OnDelay);
    d.op("ShowInterstitial1OnDelay", &Ads_Manager::ShowInterstitial1OnDelay);
    d.property("IsAdAvailable", [](Ads_Manager& a) { return Value::of(a.IsAdAvailable()); },
               [](Ads_Manager&, const Value&) { return false; });
    d.op("ShowAdIfAvailable", &Ads_Manager::ShowAdIfAvailable);
    d.op("ShowSmallZeltBannerT", &Ads_Manager::ShowSmallZeltBannerT).op("HideSmallZeltBannerT", &Ads_Manager::HideSmallZeltBannerT);
    d.op("ShowSmallZeltBannerTL", &Ads_Manager::ShowSmallZeltBannerTL).op("HideSmallZeltBannerTL", &Ads_Manager::HideSmallZeltBannerTL);
    d.op("ShowSmallBannerTR", &Ads_Manager::ShowSmallBannerTR).op("HideSmallZeltBannerTR", &Ads_Manager::HideSmallZeltBannerTR);
    d.op("ShowSmallZeltBannerBL", &Ads_Manager::ShowSmallZeltBannerBL).op("HideSmallZeltBannerBL", &Ads_Manager::HideSmallZeltBannerBL);
    d.op("ShowLargeZeltBannerBR", &Ads_Manager::ShowLargeZeltBannerBR).op("HideLargeZeltBannerBR", &Ads_Manager::HideLargeZeltBannerBR);
}

}  // namespace hd
