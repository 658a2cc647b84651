/*
 * Works out where the player's data, state and cache belong, and makes folders that only their
 * owner can read. The three default functions differ just in the variable and fallback they hand
 * to xdg_dir, and they create nothing; make_private_dir does that. TempFolder creates its folder
 * on construction and removes it with its contents on destruction; after a failure its path is
 * empty and why() holds the reason.
 */
#include "folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/log.h"
#include "engine/private_file.h"

namespace hd {

namespace {

std::filesystem::path home_dir() {
    // An empty HOME counts as unset; the user database comes next, then the temporary folder.
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : tmp;
}

// The XDG rule: a relative value is ignored.
std::filesystem::path xdg_dir(const char* var, const char* fallback_under_home) {
    // With XDG_DATA_HOME=/srv/data the result is /srv/data/homeday; with "data" it falls back to
    // .local/share/homeday under the home folder.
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
    if (!std::filesystem::is_directory(dir, ec)) {
        // The folders above are made owner-only too, as nothing else may have made them yet.
        if (!make_private_dirs(dir, why)) return false;
        return true;
    }
    struct stat st {};
    // The folder exists, so a failed stat only skips the permission check.
    if (::stat(dir.c_str(), &st) != 0) return true;
    if (st.st_uid != ::geteuid()) {
        Log::warning(dir.string() + " belongs to another user (uid " + std::to_string(st.st_uid) +
                     "), not to the player; it is used as it is");
    } else if (st.st_mode & 077) {
        // The mask 077 covers all group and other bits: 0755 leaves 055 and is tightened, 0700
        // leaves 0 and is not touched. A failed change is logged but still returns true.
        if (::chmod(dir.c_str(), 0700) == 0) Log::info(dir.string() + " was readable by others; now by its owner only");
        else Log::warning(dir.string() + " is readable by others and cannot be changed: " + std::strerror(errno));
    }
    return true;
}

TempFolder::TempFolder(const std::string& tag) {
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        const char* env = std::getenv("TMPDIR");
        why_ = "the temporary folder " + (env ? "TMPDIR=" + std::string(env) : std::string("/tmp")) +
               " is not a folder (" + ec.message() + ")";
        return;
    }
    std::string pattern = (tmp / ("homeday-" + tag + "-XXXXXX")).string();
    // The X's are replaced in place, so the pattern must be a writable buffer and holds the real
    // name afterwards.
    if (::mkdtemp(pattern.data())) path_ = pattern;  // mkdtemp makes it owner-only
    else why_ = "cannot create a folder in " + tmp.string() + ": " + std::strerror(errno);
}

TempFolder::~TempFolder() {
    if (path_.empty()) return;
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace hd
