#pragma once
// Generated pictures kept between runs: a file per picture in the cache folder, named by the
// pattern and a hash of its recipe (pattern, size, seed, generator version), so a changed
// generator makes them afresh. The folder is safe to delete; a damaged or stale file is made
// again and replaced.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "texture.h"
#include "texture_generator.h"

namespace hd {

class TextureCache {
public:
    explicit TextureCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // The picture of that recipe, if a file holds it whole; null otherwise.
    std::unique_ptr<Texture> read(TexturePattern p, int size, std::uint32_t seed) const;
    // Keeps it for the next run; a failure only costs that run the making again.
    void write(TexturePattern p, int size, std::uint32_t seed, const Texture& t) const;

    std::filesystem::path file_for(TexturePattern p, int size, std::uint32_t seed) const;

private:
    std::filesystem::path dir_;
};

// The pattern's picture from the cache in `cache_dir`, made and kept there when it is not (an
// empty folder: made every time).
std::unique_ptr<Texture> cached_texture(const std::filesystem::path& cache_dir, TexturePattern p, int size = 128,
                                        std::uint32_t seed = 1);

}  // namespace hd
