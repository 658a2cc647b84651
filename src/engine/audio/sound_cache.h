#pragma once
// Rendered recipe sounds kept between runs: a file per sound in the cache folder, named by the
// sound and a hash of its recipe, so a changed recipe is rendered afresh. The folder is safe to
// delete; a damaged or stale file is rendered again and replaced.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

class SoundCache {
public:
    explicit SoundCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // No recipe of ours renders anywhere near this many samples (about 50 minutes).
    static constexpr std::size_t kMaxSamples = std::size_t(1) << 27;

    // The samples of `name` rendered from `recipe_text`, if a sound file holds them whole: the
    // `count` samples its recipe makes, and not a byte more or less, checked before anything
    // is allocated. Plain files only.
    bool read(const std::string& name, const std::string& recipe_text, std::size_t count,
              std::vector<float>& out) const;
    // The samples in a sound file's bytes, when they are `count` whole ones.
    static bool decode(std::string_view bytes, std::size_t count, std::vector<float>& out);
    // Keeps them for the next run; a failure only costs that run the rendering again.
    void write(const std::string& name, const std::string& recipe_text, const std::vector<float>& samples) const;

    std::filesystem::path file_for(const std::string& name, const std::string& recipe_text) const;

private:
    std::filesystem::path dir_;
};

}  // namespace hd
