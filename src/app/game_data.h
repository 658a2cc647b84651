#pragma once
// Where the game's data is: --assets first, then the source tree's assets/ (so a build folder
// runs without installing), then the installed share/homeday.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hd {

// The first candidate holding a scenes/ folder. An --assets folder without one is an error
// rather than a reason to look elsewhere.
std::optional<std::filesystem::path> find_game_data(const std::filesystem::path& assets_option,
                                                    const std::vector<std::filesystem::path>& built_in,
                                                    std::string* why);
// The built-in candidates of this build.
std::vector<std::filesystem::path> built_in_game_data();

}  // namespace hd
