#pragma once
// Files in the player's cache folder: written beside and renamed over, so a reader never finds
// half a file. A failure leaves nothing behind and only costs the next run the work again.
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace hd {

// `file` holds the parts one after another, or (on any failure) is as it was.
void write_cache_file(const std::filesystem::path& file, std::initializer_list<std::string_view> parts);

}  // namespace hd
