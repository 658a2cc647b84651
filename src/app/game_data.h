#pragma once
// Where the game's data is: --assets first; then, for the program in its build folder, the source
// tree's assets/ (so a build runs without installing); then share/homeday beside the program's
// bin/ folder, wherever the installation was moved.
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
// The folder of the running program (/proc/self/exe); empty when it cannot be read.
std::filesystem::path program_folder();
// The built-in candidates of this build for a program in `program`.
std::vector<std::filesystem::path> built_in_game_data(const std::filesystem::path& program);

}  // namespace hd
