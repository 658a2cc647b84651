// Ads_Manager: the five banner placements, each created and loaded once and then shown and
// hidden by name as the scenes' layouts change.
#include "ads/ads_manager.h"
#include "ads/ads_steps.h"
#include "engine/log.h"

namespace hd {

// Creates the placement's banner once, loads it and keeps it hidden until a show. A load that
// fails is tried again on the same banner after the backoff.
void Ads_Manager::request_banner(std::shared_ptr<adsdk::BannerView>& view, const std::string& unit, adsdk::AdSize size,
                                 adsdk::AdPosition pos, bool& loaded_flag, Backoff& backoff) {
    quietly([&] {
        if (view) return;
        view = adsdk::BannerView::Create(unit, size, pos);
        view->OnBannerAdLoaded = [&loaded_flag, &backoff] {
            loaded_flag = true;
            backoff = {};
        };
        view->OnBannerAdLoadFailed = [this, &view, &backoff](const adsdk::AdError& e) {
            retry_later(backoff, e, [this, &view] {
                if (view && !view->loaded()) view->LoadAd(CreateAdRequest());
            });
        };
        view->LoadAd(CreateAdRequest());
        view->Hide();
    });
}

// The loaded handlers keep their names: each sets the flag of its own placement.
void Ads_Manager::RequestSmallBannerT() {
    request_banner(smallbannerViewT, BannerID1, adsdk::AdSize::Banner(), bannerSmallPositionT, SmallBannerOnceLoadedT,
                   banner_backoff_[0]);  // HandleAdLoadedTL
}
void Ads_Manager::RequestSmallBannerTL() {
    request_banner(smallbannerViewTL, BannerID1, adsdk::AdSize::Banner(), bannerSmallPositionTL,
                   SmallBannerOnceLoadedTL, banner_backoff_[1]);  // HandleAdLoadedTTL
}
void Ads_Manager::RequestSmallBannerTR() {
    request_banner(smallBannerViewTR, BannerID2, adsdk::AdSize::Banner(), bannerSmallPositionTR,
                   SmallBannerOnceLoadedTR, banner_backoff_[2]);  // HandleAdLoadedAdaptive
}
void Ads_Manager::RequestSmallBannerBL() {
    request_banner(smallbannerViewBM, BannerID2, adsdk::AdSize::Banner(), bannerSmallPositionBL,
                   SmallBannerOnceLoadedBM, banner_backoff_[3]);  // HandleAdLoadedBM
}
void Ads_Manager::RequestLargeBannerRight() {
    request_banner(largebannerViewRight, BannerID1, adsdk::AdSize::MediumRectangle(), bannerLargePositionRight,
                   LargeBannerOnceLoaded, banner_backoff_[4]);  // HandleLargeBannerAdLoaded
}

// Variant A: ready, then shown if loaded, else requested.
void Ads_Manager::ShowSmallZeltBannerT() {
    quietly([&] {
        if (!ready()) return;
        if (SmallBannerOnceLoadedT) smallbannerViewT->Show();
        else RequestSmallBannerT();
    });
}
void Ads_Manager::ShowSmallBannerTR() {
    quietly([&] {
        if (!ready()) return;
        if (SmallBannerOnceLoadedTR) smallBannerViewTR->Show();
        else RequestSmallBannerTR();
    });
}

// Variant B: shown when ready and loaded; requested in every case.
void Ads_Manager::ShowSmallZeltBannerTL() {
    quietly([&] {
        if (ready() && SmallBannerOnceLoadedTL) {
            Log::info("shooooow banner");
            smallbannerViewTL->Show();
        }
        RequestSmallBannerTL();
    });
}
void Ads_Manager::ShowSmallZeltBannerBL() {
    quietly([&] {
        if (ready() && SmallBannerOnceLoadedBM) {
            Log::info("shooooow banner");
            smallbannerViewBM->Show();
        }
        RequestSmallBannerBL();
    });
}

// Variant C: a rectangle not yet loaded is neither shown nor requested.
void Ads_Manager::ShowLargeZeltBannerBR() {
    quietly([&] {
        if (!IsInternetConnection()) return;
        if (!CheckInitialization()) RequestLargeBannerRight();
        else if (LargeBannerOnceLoaded) largebannerViewRight->Show();
    });
}

// A placement that never loaded is not touched; initialisation is tested only for one that did.
void Ads_Manager::HideSmallZeltBannerT() {
    quietly([&] {
        if (SmallBannerOnceLoadedT && CheckInitialization()) smallbannerViewT->Hide();
    });
}
void Ads_Manager::HideSmallZeltBannerTL() {
    quietly([&] {
        if (SmallBannerOnceLoadedTL && CheckInitialization()) smallbannerViewTL->Hide();
    });
}
void Ads_Manager::HideSmallZeltBannerTR() {
    quietly([&] {
        if (SmallBannerOnceLoadedTR && CheckInitialization()) smallBannerViewTR->Hide();
    });
}
void Ads_Manager::HideSmallZeltBannerBL() {
    quietly([&] {
        if (SmallBannerOnceLoadedBM && CheckInitialization()) smallbannerViewBM->Hide();
    });
}
void Ads_Manager::HideLargeZeltBannerBR() {
    quietly([&] {
        if (LargeBannerOnceLoaded && CheckInitialization()) largebannerViewRight->Hide();
    });
}

}  // namespace hd
