/*
 * Writes the parts to a neighbouring ".part" file and renames it onto the target, removing it if a
 * write or the rename is seen to fail.
 */
#include "cache_file.h"

#include <fstream>

namespace hd {

void write_cache_file(const std::filesystem::path& file, std::initializer_list<std::string_view> parts) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto part = file;
    part += ".part";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        for (std::string_view p : parts) out.write(p.data(), std::streamsize(p.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace hd
