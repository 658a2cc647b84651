#include "game_data.h"

namespace hd {

namespace {
bool has_scenes(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p / "scenes", ec);
}
}  // namespace

std::optional<std::filesystem::path> find_game_data(const std::filesystem::path& assets_option,
                                                    const std::vector<std::filesystem::path>& built_in,
                                                    std::string* why) {
    if (!assets_option.empty()) {
        if (has_scenes(assets_option)) return assets_option;
        if (why) *why = "--assets " + assets_option.string() + ": no scenes/ folder there";
        return std::nullopt;
    }
    std::string tried;
    for (auto& p : built_in) {
        if (p.empty()) continue;
        if (has_scenes(p)) return p;
        tried += (tried.empty() ? "" : ", ") + p.string();
    }
    if (why) *why = "cannot find the game's data (looked in " + (tried.empty() ? std::string("nothing") : tried) +
                    "); pass --assets DIR";
    return std::nullopt;
}

std::vector<std::filesystem::path> built_in_game_data() {
    std::vector<std::filesystem::path> out;
#ifdef HOMEDAY_SOURCE_ASSETS
    out.emplace_back(HOMEDAY_SOURCE_ASSETS);
#endif
#ifdef HOMEDAY_INSTALLED_ASSETS
    out.emplace_back(HOMEDAY_INSTALLED_ASSETS);
#endif
    return out;
}

}  // namespace hd
