#include "menu/menu_adverts.h"

#include <optional>

#include "common/game_statics.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "menu/menu_records.h"
#include "menu/menu_steps.h"
#include "platform/ads_sdk/ad_formats.h"

namespace hd {

using namespace menu;

namespace {
constexpr const char* kFirstSession = "FirstSession";
constexpr double kCoverSeconds = 3;  // the waiting cover stays up this long
}  // namespace

// No app-open advert on the very first menu start; later starts try it while showAppOpen
// holds, and the advert manager clears it when that advert closes.
void MenuAdverts::at_scene_start() {
    Prefs& prefs = Engine::get().prefs();
    Ads_Manager* a = ads();
    if (prefs.get_int(kFirstSession) != 1) {
        prefs.set_int(kFirstSession, 1);
        MenuState::showAppOpen = false;
        set_active(backdrop_, false, "appOpenBG");
        normal_banners();
    } else if (MenuState::showAppOpen) {
        if (a && a->IsAdAvailable()) set_active(backdrop_, true, "appOpenBG");
        else normal_banners();
        if (a) a->ShowAdIfAvailable();
    } else {
        set_active(backdrop_, false, "appOpenBG");
        if (a) {
            a->ShowSmallZeltBannerBL();
            a->ShowSmallZeltBannerT();
            a->HideLargeZeltBannerBR();
            a->HideSmallZeltBannerTR();
        }
    }
}

// Small top and bottom-left banners shown, the dialog ones hidden.
void MenuAdverts::normal_banners() {
    if (Ads_Manager* a = ads()) {
        a->ShowSmallZeltBannerT();
        a->ShowSmallZeltBannerBL();
        a->HideLargeZeltBannerBR();
        a->HideSmallZeltBannerTR();
    }
}

// The large rectangle and the small top-right banner.
void MenuAdverts::dialog_banners() {
    if (Ads_Manager* a = ads()) {
        a->HideSmallZeltBannerT();
        a->HideSmallZeltBannerBL();
        a->ShowLargeZeltBannerBR();
        a->ShowSmallBannerTR();
    }
}

void MenuAdverts::show_bottom_left() {
    if (Ads_Manager* a = ads()) a->ShowSmallZeltBannerBL();
}

void MenuAdverts::hide_bottom_left() {
    if (Ads_Manager* a = ads()) a->HideSmallZeltBannerBL();
}

// The cover hides the menu while the interstitial comes up a second later.
void MenuAdverts::cover_for_second_interstitial() {
    set_active(ui_.adsLoading, true, "ui.adsLoading");
    if (Ads_Manager* a = ads()) {
        a->ShowInterstitial2OnDelay(1);
        a->HideSmallZeltBannerBL();
        a->HideSmallZeltBannerT();
        a->ShowSmallBannerTR();
        a->ShowLargeZeltBannerBR();
    }
    owner_.Invoke("DisableLoading1", kCoverSeconds);
}

void MenuAdverts::end_cover_and_restore_banners() {
    set_active(ui_.adsLoading, false, "ui.adsLoading");
    normal_banners();
}

void MenuAdverts::cover_for_first_interstitial() {
    set_active(ui_.adsLoading, true, "ui.adsLoading");
    if (Ads_Manager* a = ads()) a->ShowInterstitial1OnDelay(1);
    owner_.Invoke("DisableLoading", kCoverSeconds);
}

void MenuAdverts::end_cover() { set_active(ui_.adsLoading, false, "ui.adsLoading"); }

// The advertising SDK's diagnostic overlay; its callback is made once and its error ignored.
void MenuAdverts::open_inspector() {
    static const auto done = [](std::optional<adsdk::AdError>) {};
    adsdk::MobileAds::OpenAdInspector(done);
}

}  // namespace hd
