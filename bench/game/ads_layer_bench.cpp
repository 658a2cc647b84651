// What the advert layer adds to a frame: the SDK's hand-over, the overlay following the
// service and the layout of its banners, with the five banner placements shown.
#include <benchmark/benchmark.h>

#include "ads/ads_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_manager.h"
#include "game_bench.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/device.h"

namespace hd {
namespace {

using bench::bench_config;
using bench::ensure_types;

// An engine on SCENE (none: empty) with, when `banners`, the advert manager up and its five
// placements shown.
void run(benchmark::State& st, const char* scene, bool banners) {
    ensure_types();
    adsdk::AdService::get().reset();
    device().force_reachability(Reachability::ViaLocalAreaNetwork);
    Ads_Manager::Instance = nullptr;
    Engine e(bench_config());
    if (scene && !e.scenes().load_now(scene).empty()) {
        st.SkipWithError("the scene has load errors");
        return;
    }
    if (banners) {
        Object* o = e.create_object("Ads_Manager");
        o->add_component<Ads_Manager>();
        for (int i = 0; i < 120; ++i) e.frame(1.0 / 60);  // initialised, everything loaded
        Ads_Manager& a = *Ads_Manager::Instance;
        a.ShowSmallZeltBannerT();
        a.ShowSmallZeltBannerTL();
        a.ShowSmallBannerTR();
        a.ShowSmallZeltBannerBL();
        a.ShowLargeZeltBannerBR();
        e.frame(1.0 / 60);
        if (adsdk::AdService::get().shown_banners().size() != 5) {
            st.SkipWithError("five banners are not shown");
            return;
        }
    }
    for (int i = 0; i < 30; ++i) e.frame(1.0 / 60);
    for (auto _ : st) e.frame(1.0 / 60);
    Ads_Manager::Instance = nullptr;
    adsdk::AdService::get().reset();
    device().reset();
}

void BM_EmptyFrame(benchmark::State& st) { run(st, nullptr, false); }
void BM_EmptyFrameFiveBanners(benchmark::State& st) { run(st, nullptr, true); }
void BM_MenuFrame(benchmark::State& st) { run(st, "Menu", false); }
void BM_MenuFrameFiveBanners(benchmark::State& st) { run(st, "Menu", true); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrameFiveBanners)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameFiveBanners)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hd
