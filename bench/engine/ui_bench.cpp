// UI costs: laying out a screen of 500 widgets and finding what a pointer hits.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine_bench.h"

namespace hd {
namespace {

using bench::bench_config;
using bench::ensure_types;

// Canvas / 10 panels in groups / 50 buttons each, every button an image with a text label.
void build_screen(Engine& e) {
    Object* canvas = e.create_object("Canvas");
    canvas->add_component<Canvas>();
    for (int p = 0; p < 10; ++p) {
        Object* panel = e.create_object("Panel", canvas->transform());
        auto* pr = panel->add_component<RectTransform>();
        pr->anchor_min = {0, 0};
        pr->anchor_max = {1, 1};
        pr->size_delta = {-40, -40};
        panel->add_component<CanvasGroup>();
        for (int b = 0; b < 50; ++b) {
            Object* button = e.create_object("Button", panel->transform());
            auto* r = button->add_component<RectTransform>();
            r->anchor_min = r->anchor_max = {0, 1};
            r->pivot = {0, 1};
            r->anchored_position = {float(b % 10) * 180.0f + 20, -float(b / 10) * 200.0f - 20};
            r->size_delta = {160, 180};
            button->add_component<Image>();
            button->add_component<Button>();
            Object* label = e.create_object("Label", button->transform());
            auto* lr = label->add_component<RectTransform>();
            lr->anchor_min = {0, 0};
            lr->anchor_max = {1, 1};
            lr->size_delta = {0, 0};
            label->add_component<Text>()->text = "Level";
        }
    }
}

void BM_UiLayout500Widgets(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    build_screen(e);
    for (auto _ : st) {
        e.ui().layout();
        benchmark::DoNotOptimize(e.ui().nodes().data());
    }
}
BENCHMARK(BM_UiLayout500Widgets)->Unit(benchmark::kMicrosecond);

// Lays out afresh and searches from the top, as every press does.
void BM_UiLayoutAndHitTest500Widgets(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    build_screen(e);
    Vec2 p{1000, 500};
    for (auto _ : st) benchmark::DoNotOptimize(e.ui().handler_at(p));
}
BENCHMARK(BM_UiLayoutAndHitTest500Widgets)->Unit(benchmark::kMicrosecond);

// A miss: every element is tested before nothing is found.
void BM_UiLayoutAndHitTestMiss500Widgets(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    build_screen(e);
    Vec2 p{5, 5};
    for (auto _ : st) benchmark::DoNotOptimize(e.ui().hit_test(p));
}
BENCHMARK(BM_UiLayoutAndHitTestMiss500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hd
