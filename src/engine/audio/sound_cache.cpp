/*
 * Keeps rendered samples on disk as a fixed header followed by the raw floats. Both write and read
 * get their path from file_for, so the sound's name, its recipe text, the synthesiser version and
 * the rate together pick the file. On the way back read_cache_file checks the length, then decode
 * checks the magic, the count and the hash. The caller's vector changes only once all of them
 * pass.
 */
#include "sound_cache.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string_view>

#include "../cache_file.h"
#include "audio_clip.h"
#include "synth.h"

namespace hd {

namespace {

constexpr char kMagic[8] = {'H', 'D', 'S', 'N', 'D', '0', '0', '1'};

// Copied to and from disk as raw bytes, so this layout is the file format: 8 + 8 + 8 = 24 bytes,
// numbers in the machine's own byte order. A change here needs a new kMagic, or old files would be
// misread.
struct Header {
    char magic[8];
    std::uint64_t count;  // samples
    std::uint64_t check;  // hash of the sample bytes
};

std::uint64_t hash_samples(const std::vector<float>& s) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(s.data()), s.size() * sizeof(float)));
}

}  // namespace

std::filesystem::path SoundCache::file_for(const std::string& name, const std::string& recipe_text) const {
    // The synthesiser's version and the rate are part of what the recipe means.
    const std::string key = recipe_text + "|" + std::to_string(kSynthVersion) + "|" + std::to_string(AudioClip::kRate);
    // Sixteen hex digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)std::hash<std::string>{}(key));
    return dir_ / (name + "-" + hex + ".pcm");
}

bool SoundCache::read(const std::string& name, const std::string& recipe_text, std::size_t count,
                      std::vector<float>& out) const {
    if (count > kMaxSamples) return false;
    std::string bytes;
    if (!read_cache_file(file_for(name, recipe_text), sizeof(Header) + count * sizeof(float), bytes)) return false;
    return decode(bytes, count, out);
}

bool SoundCache::decode(std::string_view bytes, std::size_t count, std::vector<float>& out) {
    Header h{};
    // Bounded first: a count near 2^62 would make the size below wrap round to the file's.
    if (count > kMaxSamples || bytes.size() != sizeof h + count * sizeof(float)) return false;
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.count != count) return false;
    std::vector<float> samples(count);
    if (count) std::memcpy(samples.data(), bytes.data() + sizeof h, count * sizeof(float));  // no sound: no copy
    // Finds a file of the right length and header whose sample bytes have changed.
    if (hash_samples(samples) != h.check) return false;
    out = std::move(samples);
    return true;
}

void SoundCache::write(const std::string& name, const std::string& recipe_text,
                       const std::vector<float>& samples) const {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.count = samples.size();
    h.check = hash_samples(samples);
    write_cache_file(file_for(name, recipe_text),
                     {std::string_view(reinterpret_cast<const char*>(&h), sizeof h),
                      std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float))});
}

}  // namespace hd
