// What the generated textures cost a start: making every pattern, or reading them from the cache.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "engine/render/texture_cache.h"
#include "engine/render/texture_generator.h"

namespace hd {
namespace {

// Both benchmarks loop over this one list, so their times compare like with like. A pattern not
// listed here is measured by neither.
constexpr TexturePattern kAll[] = {TexturePattern::Wood,      TexturePattern::Tiles,  TexturePattern::Fabric,
                                   TexturePattern::WallPaint, TexturePattern::Grass,  TexturePattern::Checker,
                                   TexturePattern::RoofTiles, TexturePattern::Bricks, TexturePattern::Siding,
                                   TexturePattern::Blob};

void BM_GenerateEveryPattern(benchmark::State& st) {
    for (auto _ : st)
        for (auto p : kAll) benchmark::DoNotOptimize(generate_texture(p));
}
BENCHMARK(BM_GenerateEveryPattern)->Unit(benchmark::kMillisecond);

void BM_ReadEveryPatternFromTheCache(benchmark::State& st) {
    // The process id in the name keeps two runs at the same time from sharing a folder, and from
    // deleting each other's files at the end.
    const auto dir = std::filesystem::temp_directory_path() / ("homeday-texture-bench-" + std::to_string(getpid()));
    // This untimed pass has to come first: otherwise the first timed iteration would also pay for
    // making the textures.
    for (auto p : kAll) cached_texture(dir, p);  // fills it
    for (auto _ : st)
        for (auto p : kAll) benchmark::DoNotOptimize(cached_texture(dir, p));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadEveryPatternFromTheCache)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hd
