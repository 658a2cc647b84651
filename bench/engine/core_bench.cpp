// Frame, scene and lookup costs of the engine core.
#include <benchmark/benchmark.h>

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine_bench.h"

namespace hd {
namespace {

// A component whose Update is one increment, so a frame over many of them measures mostly the
// engine's own work per component. The scene text sets its field n, and the lookup benchmark finds
// its operation Poke.
class Tick : public Component {
public:
    int n = 0;
    void Update() override { ++n; }
    void Poke() { ++n; }
    static void describe(Describe<Tick>& d) {
        d.base<Component>();
        d.field("n", &Tick::n);
        d.op("Poke", &Tick::Poke);
    }
};

void register_tick() { register_type<Tick>("Tick"); }
// Passing register_tick as the template argument puts Tick into the registry before finish() is
// called on it.
void ensure_types() { bench::ensure_types<register_tick>(); }
using bench::bench_config;

void BM_FrameWith1000Components(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    for (int i = 0; i < 1000; ++i) e.create_object("o")->add_component<Tick>();
    // One frame runs untimed, so whatever the engine does once for new components stays out of the
    // measurement.
    e.frame(1.0 / 60);
    for (auto _ : st) e.frame(1.0 / 60);
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

// The comma goes before each object but the first: n = 2 gives o0,o1 inside the array, and n = 0
// gives an empty array, which is still valid JSON.
std::string scene_of(int n) {
    std::string s = "{\"objects\": [";
    for (int i = 0; i < n; ++i) {
        if (i) s += ",";
        s += "{\"name\": \"o" + std::to_string(i) +
             "\", \"transform\": {\"position\": [1, 2, 3]}, "
             "\"components\": [{\"type\": \"Tick\", \"n\": 3}]}";
    }
    return s + "]}";
}

void BM_ParseAndInstantiate5000Objects(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    std::string text = scene_of(5000);
    for (auto _ : st) {
        SceneFile f = parse_scene_text(text, "bench.json", {});
        auto errors = instantiate_scene(e, f, e.scenes().active());
        benchmark::DoNotOptimize(errors);
        // Clearing the scene is left out of the timing, and without it each pass would add 5000
        // more objects to those already there.
        st.PauseTiming();
        e.destroy_scene_objects(e.scenes().active());
        st.ResumeTiming();
    }
}
BENCHMARK(BM_ParseAndInstantiate5000Objects)->Unit(benchmark::kMillisecond);

void BM_OperationLookupByName(benchmark::State& st) {
    ensure_types();
    const TypeInfo* t = Registry::global().find("Tick");
    std::string name = "Poke";
    for (auto _ : st) benchmark::DoNotOptimize(t->operation(name));
}
BENCHMARK(BM_OperationLookupByName);

}  // namespace
}  // namespace hd
