#pragma once
// The player's folders: saves in the data folder, the log and screenshots in the state folder.
#include <filesystem>
#include <string>

namespace hd {

// $XDG_DATA_HOME/homeday, or ~/.local/share/homeday when that is unset or not absolute.
std::filesystem::path default_data_dir();
// $XDG_STATE_HOME/homeday, or ~/.local/state/homeday.
std::filesystem::path default_state_dir();
// $XDG_CACHE_HOME/homeday, or ~/.cache/homeday: what the game made and may make again.
std::filesystem::path default_cache_dir();

// Creates `dir` (and its missing parents) readable by its owner only; an existing folder of the
// player's that others can read is tightened, with a line in the log, and one that belongs to
// another user is warned about. False, with the reason, when it cannot be made.
bool make_private_dir(const std::filesystem::path& dir, std::string* why = nullptr);

// A fresh, empty, owner-only folder under the system's temporary folder, removed on
// destruction: the driver's stand-in for a fresh installation.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    bool ok() const { return !path_.empty(); }
    const std::string& why() const { return why_; }  // when not ok

private:
    std::filesystem::path path_;
    std::string why_;
};

}  // namespace hd
