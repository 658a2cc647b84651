#pragma once
// Files of the player's (saves, the log, analytics events, screenshots) are readable by their
// owner only, whatever the umask.
#include <filesystem>

namespace hd {

// Creates `file` owner-only when missing and makes an existing one owner-only; its contents
// are left alone. False when it cannot be created.
bool make_private_file(const std::filesystem::path& file);

}  // namespace hd
