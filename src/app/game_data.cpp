/*
 * Chooses the folder the game reads its scenes from. main() hands the running program's folder to
 * built_in_game_data and passes the resulting candidates, in order, to find_game_data. The
 * filesystem queries take an error_code, so a failed lookup becomes an empty path or a rejected
 * candidate, not an exception.
 */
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
        // An empty path would test "scenes" relative to the current directory, so it must not
        // count as a candidate.
        if (p.empty()) continue;
        if (has_scenes(p)) return p;
        tried += (tried.empty() ? "" : ", ") + p.string();
    }
    if (why)
        *why = "cannot find the game's data (looked in " + (tried.empty() ? std::string("nothing") : tried) +
               "); pass --assets DIR";
    return std::nullopt;
}

std::filesystem::path program_folder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::vector<std::filesystem::path> built_in_game_data(const std::filesystem::path& program) {
    std::vector<std::filesystem::path> out;
    if (program.empty()) return out;
    std::error_code ec;
#if defined(HOMEDAY_BUILD_DIR) && defined(HOMEDAY_SOURCE_ASSETS)
    // When the build folder does not exist this returns false, leaving the installed path below as
    // the candidate.
    if (std::filesystem::equivalent(program, HOMEDAY_BUILD_DIR, ec)) out.emplace_back(HOMEDAY_SOURCE_ASSETS);
#endif
#ifdef HOMEDAY_INSTALLED_ASSETS
    // Folds ".." without touching the disk: a value of ../share/homeday turns /opt/bin into
    // /opt/share/homeday.
    out.push_back((program / HOMEDAY_INSTALLED_ASSETS).lexically_normal());
#endif
    return out;
}

}  // namespace hd
