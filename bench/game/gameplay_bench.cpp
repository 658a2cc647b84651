// A gameplay frame of a designed level, and loading the GamePlay scene file with every level.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_world.h"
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

// Level `level` loaded and played past the instructions and the intro: controls shown,
// countdown running. False, with the error given to `st`, when it never gets there.
bool into_play(Engine& e, int level, benchmark::State& st) {
    level_progress::choose(level);
    e.prefs().set_int("GamePlay_Demo", 3);  // the in-level tutorial done: play starts after the intro
    if (!e.scenes().load_now("GamePlay").empty()) {
        st.SkipWithError("GamePlay has load errors");
        return false;
    }
    for (int i = 0; i < 60 * 60 && !GameManager::time_start; ++i) e.frame(1.0 / 60);
    if (!GameManager::time_start) st.SkipWithError("the level never reached play");
    return GameManager::time_start;
}

void BM_GameplayFrame(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    if (!into_play(e, int(st.range(0)), st)) return;
    for (auto _ : st) e.frame(1.0 / 60);
}
// Every level of the menu; a level not designed yet is skipped with its error.
BENCHMARK(BM_GameplayFrame)->DenseRange(0, 19)->Unit(benchmark::kMicrosecond);

// The frame with a front end that draws: the engine fills the draw list, whose house items are
// kept while their stamps stay (compare BM_GameplayFrame/0).
void BM_GameplayFrameFillingTheDrawList(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    e.render().draw = [](const DrawList& l) { benchmark::DoNotOptimize(l.scene().items().data()); };
    if (!into_play(e, 0, st)) return;
    for (auto _ : st) e.frame(1.0 / 60);
}
BENCHMARK(BM_GameplayFrameFillingTheDrawList)->Unit(benchmark::kMicrosecond);

// The whole draw list of the first level worked out afresh, as on the first frame of a scene.
void BM_BuildGameplayDrawListAfresh(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    if (!into_play(e, 0, st)) return;
    for (auto _ : st) {
        DrawList l;
        l.build(e.render(), e.ui(), e.assets());
        benchmark::DoNotOptimize(l.scene().items().data());
    }
}
BENCHMARK(BM_BuildGameplayDrawListAfresh)->Unit(benchmark::kMicrosecond);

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
