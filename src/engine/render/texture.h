#pragma once
// A picture in memory: RGBA8 pixels, top row first. Loaded from assets/textures/NAME.png or
// made in code; the front end uploads it and uploads again when its revision changes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../assets.h"
#include "../math.h"

namespace hd {

template <class T>
class Describe;

class Texture : public Asset {
public:
    Texture() = default;
    Texture(int w, int h, Color fill = {});

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
    bool smooth = true;                // linear filtering; false keeps hard pixel edges
    unsigned revision = 0;

    Color get_pixel(int x, int y) const;    // clamped to the picture
    void set_pixel(int x, int y, Color c);  // outside the picture: ignored
    void apply() { ++revision; }            // after changing pixels

    static void describe(Describe<Texture>& d);
};

// Reads a PNG (or any picture stb_image knows). On failure returns null and says why, naming the file.
std::unique_ptr<Texture> load_texture_file(const std::filesystem::path& file, std::string* why);
// The same from bytes in memory (a picture inside a model file); why says what is wrong, no file name.
std::unique_ptr<Texture> read_texture(const unsigned char* bytes, size_t size, std::string* why);

}  // namespace hd
