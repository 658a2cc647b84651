// A gameplay frame of a designed level, and loading the GamePlay scene file with every level.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "game_bench.h"
#include "gameplay/game_manager.h"
#include "save/level_progress.h"

namespace hd {
namespace {

using bench::bench_config;
using bench::ensure_types;

void BM_GameplayFrame(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    level_progress::choose(int(st.range(0)));
    e.prefs().set_int("GamePlay_Demo", 3);  // the in-level tutorial done: play starts after the intro
    if (!e.scenes().load_now("GamePlay").empty()) {
        st.SkipWithError("GamePlay has load errors");
        return;
    }
    // Past the instructions and the intro, into play: controls shown, countdown running.
    for (int i = 0; i < 60 * 60 && !GameManager::time_start; ++i) e.frame(1.0 / 60);
    if (!GameManager::time_start) {
        st.SkipWithError("the level never reached play");
        return;
    }
    for (auto _ : st) e.frame(1.0 / 60);
}
// Every level of the menu; a level not designed yet is skipped with its error.
BENCHMARK(BM_GameplayFrame)->DenseRange(0, 19)->Unit(benchmark::kMicrosecond);

void BM_LoadGameplayScene(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    auto path = e.scenes().scene_path("GamePlay");
    auto prefabs = e.scenes().prefab_dir();
    for (auto _ : st) {
        SceneFile f = parse_scene_file(path, prefabs);
        auto errors = instantiate_scene(e, f, e.scenes().active());
        benchmark::DoNotOptimize(errors);
        st.PauseTiming();
        e.destroy_scene_objects(e.scenes().active());
        st.ResumeTiming();
    }
}
BENCHMARK(BM_LoadGameplayScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hd
