// Fuzz target: the bytes of a preference store on disk. Whatever they are, the store opens
// (damaged files set aside), reads, and takes a write; nothing crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/prefs.h"

namespace {

const std::filesystem::path& folder() {
    static std::filesystem::path dir = [] {
        hd::Log::set_stderr(false);
        auto d = std::filesystem::temp_directory_path() / ("homeday-store-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = folder();
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove(entry.path(), ec);
    auto file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    {
        hd::Prefs p(file);
        for (const auto& [key, value] : p.all()) {
            (void)p.get_int(key);
            (void)p.get_float(key);
            (void)p.get_string(key);
        }
        p.set_int("Coins", 1);
        p.commit();
    }
    hd::Prefs again(file);
    if (again.writable() && again.get_int("Coins") != 1) __builtin_trap();  // a completed write was lost
    hd::Log::clear();
    return 0;
}
