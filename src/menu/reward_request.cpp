/*
 * Turns a tap on a reward button into an advert request or, with no network or no advert manager,
 * into a notice.
 */
#include "menu/reward_request.h"

#include <string>

#include "ads/ads_manager.h"
#include "engine/log.h"
#include "platform/device.h"

namespace hd::menu {

void request_reward(VideoCondition kind, const char* op) {
    if (!device().reachable()) {
        Ads_Manager::no_video_notice();
        return;
    }
    Ads_Manager* a = Ads_Manager::Instance.get();
    if (!a) {
        Log::info(std::string("MenuScript.") + op + ": no advert manager; no advert requested");
        Ads_Manager::no_video_notice();
        return;
    }
    // Set before the show call, so the manager already holds the kind when that call runs.
    a->videoCondition = kind;
    a->ShowTalvoRewardVideo();
}

}  // namespace hd::menu
