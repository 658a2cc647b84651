/*
 * Registers the advert manager and the consent script under their class names.
 */
#include "ads/ads_types.h"

#include "ads/ads_manager.h"
#include "ads/gdpr_script.h"
#include "engine/describe.h"

namespace hd {

void register_ads_types() {
    register_type<Ads_Manager>("Ads_Manager");
    register_type<GDPRScript>("GDPRScript");
}

}  // namespace hd
