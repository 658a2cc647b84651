/*
 * Holds pictures as rows of four-byte RGBA pixels, and reads them from PNG or JPEG data through
 * stb_image. load_texture_file reads a whole file into memory and passes it to read_texture, which
 * filters the chunks of a PNG before decoding. Both return null on failure and write the reason to
 * `why` if it is given; the file version puts the path in front.
 */
#include "texture.h"

#include <algorithm>
#include <system_error>

#include "../describe.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <fstream>
#include <iterator>

namespace hd {

namespace {
// Adding 0.5 rounds to the nearest byte instead of down: 0.5 becomes 128, and 1 gives 255.5, cut
// to 255. The clamp keeps the value within a byte.
std::uint8_t to_byte(float v) { return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

Texture::Texture(int w, int h, Color fill) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = to_byte(fill.r);
        pixels[i + 1] = to_byte(fill.g);
        pixels[i + 2] = to_byte(fill.b);
        pixels[i + 3] = to_byte(fill.a);
    }
}

// A place outside the picture reads the nearest edge pixel, and a picture without size reads as
// transparent black. At width 4, pixel (1, 2) starts at byte (2 × 4 + 1) × 4 = 36.
Color Texture::get_pixel(int x, int y) const {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::set_pixel(int x, int y, Color c) {
    // Unlike get_pixel, a place outside is ignored, not moved to the edge, so drawing past the
    // border does not smear onto it.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    p[3] = to_byte(c.a);
}

void Texture::describe(Describe<Texture>& d) {
    d.state("width", &Texture::width).state("height", &Texture::height).field("smooth", &Texture::smooth);
}

namespace {

// A PNG without its empty image-data chunks, which hold nothing: stb_image copies an empty first
// one into a buffer it has not made yet (a null pointer, undefined behaviour the fuzzer finds).
std::vector<unsigned char> without_empty_idat(const unsigned char* bytes, size_t size) {
    std::vector<unsigned char> out(bytes, bytes + std::min<size_t>(size, 8));
    size_t at = 8;
    // After the 8-byte signature, each chunk is a 4-byte length, a 4-byte type, the data and a
    // 4-byte checksum: 12 bytes besides the data.
    while (at + 12 <= size) {
        // The length is stored high byte first: 0, 0, 1, 0 is 256.
        const size_t n =
            size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 | size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        // Compared by subtraction, which the loop condition keeps from going below zero. A chunk
        // that claims more than is left ends at the end of the data, so a cut-off file is copied
        // as it is and left to the decoder to judge.
        const size_t end = n > size - at - 12 ? size : at + 12 + n;
        if (!(n == 0 && std::equal(bytes + at + 4, bytes + at + 8, "IDAT")))
            out.insert(out.end(), bytes + at, bytes + end);
        at = end;
    }
    // Copies what is left when fewer than 12 bytes remain.
    out.insert(out.end(), bytes + std::min(at, size), bytes + size);
    return out;
}

}  // namespace

std::unique_ptr<Texture> read_texture(const unsigned char* bytes, size_t size, std::string* why) {
    int w = 0, h = 0, channels = 0;
    std::vector<unsigned char> png;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::equal(bytes, bytes + 8, signature)) {
        // `png` is declared outside this block because `bytes` points into it until the decoding
        // is done.
        png = without_empty_idat(bytes, size);
        bytes = png.data();
        size = png.size();
    }
    // stb_image takes the size as an int; the limit of 2^30 bytes keeps the cast below from
    // overflowing.
    if (size == 0 || size > size_t(1) << 30) {
        if (why) *why = size == 0 ? "the picture is empty" : "the picture is too large";
        return nullptr;
    }
    // The last argument asks for four channels whatever the file has, which is why the copy below
    // can count on w × h × 4 bytes.
    unsigned char* data = stbi_load_from_memory(bytes, int(size), &w, &h, &channels, 4);
    if (!data) {
        if (why) *why = std::string("not a readable PNG or JPEG picture (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto t = std::make_unique<Texture>();
    t->width = w;
    t->height = h;
    t->pixels.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return t;
}

std::unique_ptr<Texture> load_texture_file(const std::filesystem::path& file, std::string* why) {
    auto fail = [&](const std::string& m) {
        if (why) *why = file.string() + ": " + m;
        return nullptr;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot open the file");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return fail("the file is empty");
    std::string reason;
    auto t = read_texture(bytes.data(), bytes.size(), &reason);
    if (!t) return fail(reason);
    return t;
}

}  // namespace hd
