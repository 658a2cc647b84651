#pragma once
// Files of the player's (saves, the log, analytics events, screenshots) are readable by their
// owner only, whatever the umask, and are never reached through a link: a link planted in the
// player's folders must not make the game create, change or open a file somewhere else.
#include <filesystem>
#include <string>

namespace hd {

// Creates `file` owner-only when missing and makes an existing one of the player's owner-only;
// its contents are left alone. False, with the reason, for a link, something that is not a
// plain file, or a file that cannot be created.
bool make_private_file(const std::filesystem::path& file, std::string* why = nullptr);

// Opens `file` for writing (created owner-only when missing), never through a link and only
// when it is a plain file. -1, with the reason, otherwise. Nothing about the file is changed.
int open_private_file(const std::filesystem::path& file, int flags, std::string* why);

// Makes `dir` and every missing folder above it owner-only (0700), whatever the umask.
// False, with the reason, when one cannot be made.
bool make_private_dirs(const std::filesystem::path& dir, std::string* why = nullptr);

// "PATH is a symbolic link ..." when `file` is a link, else empty.
std::string link_refusal(const std::filesystem::path& file);

}  // namespace hd
