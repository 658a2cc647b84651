#pragma once
// Files in the player's cache folder: written beside and renamed over, so a reader never finds
// half a file. A failure leaves nothing behind and only costs the next run the work again.
// The folders and files are the player's only (0700, 0600), whatever the umask.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hd {

// `file` holds the parts one after another, or (on any failure) is as it was.
void write_cache_file(const std::filesystem::path& file, std::initializer_list<std::string_view> parts);

// The bytes of `file` when it is a plain file of exactly `size` bytes. The size is looked at
// before anything is allocated, so a file that claims more than it should costs nothing.
bool read_cache_file(const std::filesystem::path& file, std::size_t size, std::string& out);

}  // namespace hd
