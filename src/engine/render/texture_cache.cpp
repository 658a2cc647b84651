/*
 * Spares the generator repeat work by keeping its pictures on disk as a fixed header followed by
 * the raw RGBA bytes. cached_texture asks read first and, on null, generates the picture and
 * passes it to write. Both find the file through file_for, so the same recipe leads to the same
 * path. read turns any mismatch in magic, size or hash into null, which simply sends the caller
 * back to the generator.
 */
#include "texture_cache.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

#include "../cache_file.h"

namespace hd {

namespace {

constexpr char kMagic[8] = {'H', 'D', 'T', 'E', 'X', '0', '0', '1'};

// Goes to disk as raw memory, so the field order and widths are the file format.
struct Header {
    char magic[8];
    std::uint32_t width, height;
    std::uint64_t check;  // hash of the pixel bytes
};

// std::hash may differ between standard libraries; a file from another one then fails the check
// and is made again.
std::uint64_t hash_pixels(const std::vector<std::uint8_t>& px) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(px.data()), px.size()));
}

}  // namespace

std::filesystem::path TextureCache::file_for(TexturePattern p, int size, std::uint32_t seed) const {
    const std::string name = texture_pattern_name(p);
    const std::string key =
        name + "|" + std::to_string(size) + "|" + std::to_string(seed) + "|" + std::to_string(kTextureGeneratorVersion);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)std::hash<std::string>{}(key));
    return dir_ / (name + "-" + hex + ".rgba");
}

std::unique_ptr<Texture> TextureCache::read(TexturePattern p, int size, std::uint32_t seed) const {
    // The recipe names the size, so the file's length is known before it is read; plain files only.
    const std::size_t pixels = std::size_t(size) * std::size_t(size) * 4;
    std::string bytes;
    if (!read_cache_file(file_for(p, size, seed), sizeof(Header) + pixels, bytes)) return nullptr;
    Header h{};
    // Copied out, since the string's bytes need not be aligned for a Header.
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return nullptr;
    if (h.width != std::uint32_t(size) || h.height != std::uint32_t(size)) return nullptr;
    auto t = std::make_unique<Texture>();
    t->width = size;
    t->height = size;
    t->pixels.assign(bytes.begin() + sizeof h, bytes.end());
    if (hash_pixels(t->pixels) != h.check) return nullptr;
    t->name = texture_pattern_name(p);
    return t;
}

void TextureCache::write(TexturePattern p, int size, std::uint32_t seed, const Texture& t) const {
    // read works out the file's length from size alone, so a picture of other dimensions could not
    // be read back.
    if (t.width != size || t.height != size || t.pixels.size() != std::size_t(size) * std::size_t(size) * 4) return;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = h.height = std::uint32_t(size);
    h.check = hash_pixels(t.pixels);
    write_cache_file(file_for(p, size, seed),
                     {std::string_view(reinterpret_cast<const char*>(&h), sizeof h),
                      std::string_view(reinterpret_cast<const char*>(t.pixels.data()), t.pixels.size())});
}

std::unique_ptr<Texture> cached_texture(const std::filesystem::path& cache_dir, TexturePattern p, int size,
                                        std::uint32_t seed) {
    // Must come before the key is built: sizes 1 and 4 then share one file, and write accepts the
    // 4 × 4 picture.
    size = std::max(size, 4);  // as the generator makes it
    if (cache_dir.empty()) return generate_texture(p, size, seed);
    const TextureCache cache(cache_dir / "textures");
    if (auto t = cache.read(p, size, seed)) return t;
    auto t = generate_texture(p, size, seed);
    cache.write(p, size, seed, *t);
    return t;
}

}  // namespace hd
