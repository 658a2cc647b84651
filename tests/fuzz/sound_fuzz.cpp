// Fuzz target: the bytes of a kept sound file in the cache. Whatever they are, a read gives the
// whole sound its recipe makes or nothing, allocates no more than the recipe asks for, and
// never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/sound_cache.h"

namespace {

const std::filesystem::path& folder() {
    static std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("homeday-sound-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const hd::SoundCache cache(folder());
    const std::string recipe = R"({"voices": [{"wave": "sine", "dur": 0.01}]})";
    const auto file = cache.file_for("fuzz", recipe);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    // The count the file claims, the count its length would hold, and a recipe's own count.
    std::uint64_t claimed = 0;
    if (size >= 16) std::memcpy(&claimed, data + 8, sizeof claimed);
    for (std::uint64_t count : {claimed, std::uint64_t(size >= 24 ? (size - 24) / 4 : 0), std::uint64_t(4)}) {
        std::vector<float> out;
        if (cache.read("fuzz", recipe, std::size_t(count), out) && out.size() != count) __builtin_trap();
        out.clear();
        if (hd::SoundCache::decode(std::string_view(reinterpret_cast<const char*>(data), size), std::size_t(count),
                                   out) &&
            out.size() != count)
            __builtin_trap();
    }
    return 0;
}
