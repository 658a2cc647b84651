#pragma once
// Rendered recipe sounds kept between runs: a file per sound in the cache folder, named by the
// sound and a hash of its recipe, so a changed recipe is rendered afresh. The folder is safe to
// delete; a damaged or stale file is rendered again and replaced.
#include <filesystem>
#include <string>
#include <vector>

namespace hd {

class SoundCache {
public:
    explicit SoundCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // The samples of `name` rendered from `recipe_text`, if a sound file holds them whole.
    bool read(const std::string& name, const std::string& recipe_text, std::vector<float>& out) const;
    // Keeps them for the next run; a failure only costs that run the rendering again.
    void write(const std::string& name, const std::string& recipe_text, const std::vector<float>& samples) const;

    std::filesystem::path file_for(const std::string& name, const std::string& recipe_text) const;

private:
    std::filesystem::path dir_;
};

}  // namespace hd
