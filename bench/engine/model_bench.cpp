// What the models cost a start: reading every shipped .glb into the engine's meshes and clips.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/model.h"

namespace hd {
namespace {

std::vector<std::vector<unsigned char>> shipped_models() {
    std::vector<std::vector<unsigned char>> out;
    const std::filesystem::path dir = std::filesystem::path(HOMEDAY_SOURCE_ASSETS) / "models";
    std::error_code ec;
    // With the error_code overload a folder that can't be opened yields no entries instead of
    // throwing, so the caller sees an empty list and reports the skip.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".glb") {
            std::ifstream in(e.path(), std::ios::binary);
            // istreambuf_iterator copies raw bytes; a formatted istream_iterator would skip
            // whitespace bytes and corrupt the binary.
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return out;
}

void BM_ReadEveryShippedModel(benchmark::State& st) {
    // The files are held in memory before the loop, so the timing covers read_model and not the
    // disk.
    const auto files = shipped_models();
    if (files.empty()) {
        st.SkipWithError("no models in assets/models");
        return;
    }
    // Size of one pass over the files; multiplied by the iterations below, it gives the throughput
    // in bytes per second.
    size_t bytes = 0;
    for (const auto& f : files) bytes += f.size();
    for (auto _ : st)
        for (const auto& f : files) benchmark::DoNotOptimize(read_model(f.data(), f.size(), "bench.glb", nullptr));
    st.counters["models"] = double(files.size());
    st.SetBytesProcessed(std::int64_t(bytes) * std::int64_t(st.iterations()));
}
BENCHMARK(BM_ReadEveryShippedModel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hd
