#include "folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/log.h"

namespace hd {

namespace {

std::filesystem::path home_dir() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::temp_directory_path();
}

// The XDG rule: a relative value is ignored.
std::filesystem::path xdg_dir(const char* var, const char* fallback_under_home) {
    if (const char* v = std::getenv(var); v && *v && std::filesystem::path(v).is_absolute())
        return std::filesystem::path(v) / "homeday";
    return home_dir() / fallback_under_home / "homeday";
}

}  // namespace

std::filesystem::path default_data_dir() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path default_state_dir() { return xdg_dir("XDG_STATE_HOME", ".local/state"); }
std::filesystem::path default_cache_dir() { return xdg_dir("XDG_CACHE_HOME", ".cache"); }

bool make_private_dir(const std::filesystem::path& dir, std::string* why) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) {
        struct stat st {};
        if (::stat(dir.c_str(), &st) == 0 && (st.st_mode & 077) && st.st_uid == ::geteuid()) {
            if (::chmod(dir.c_str(), 0700) == 0)
                Log::info(dir.string() + " was readable by others; now by its owner only");
            else Log::warning(dir.string() + " is readable by others and cannot be changed: " + std::strerror(errno));
        }
        return true;
    }
    if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), ec);
    if (::mkdir(dir.c_str(), 0700) == 0) {
        ::chmod(dir.c_str(), 0700);  // whatever the umask
    } else if (errno != EEXIST) {
        if (why) *why = "cannot create " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        if (why) *why = dir.string() + " exists and is not a folder";
        return false;
    }
    return true;
}

TempFolder::TempFolder(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("homeday-" + tag + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;  // mkdtemp makes it owner-only
}

TempFolder::~TempFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace hd
