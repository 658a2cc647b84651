#include "engine/render/texture_cache.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/assets.h"
#include "engine/render/render_types.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {

// Two sums over a picture's bytes, plain and with weights that differ from byte to byte: a changed
// pattern, colour or seed moves them by far more than the odd last-bit rounding of a sine or
// power that another CPU's maths library may give.
struct Fingerprint {
    std::int64_t plain = 0, weighted = 0;
};

Fingerprint fingerprint(const std::vector<std::uint8_t>& bytes) {
    Fingerprint f;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        f.plain += bytes[i];
        std::uint64_t z = (i + 1) * 0x9E3779B97F4A7C15ull;  // a weight from -8 to 8, unrelated to its neighbours
        z = (z ^ (z >> 31)) * 0xBF58476D1CE4E5B9ull;
        f.weighted += std::int64_t(bytes[i]) * (std::int64_t((z ^ (z >> 29)) % 17) - 8);
    }
    return f;
}

}  // namespace

// A kept picture is only right while the generator makes the same pixels: whoever changes a
// pattern's pixels bumps kTextureGeneratorVersion and these sums together.
TEST(TextureCache, TheGeneratorVersionNamesThesePixels) {
    struct Case {
        TexturePattern p;
        std::int64_t plain, weighted;
    };
    const Case cases[] = {
        {TexturePattern::Wood, 10416260, -146702},       {TexturePattern::Tiles, 14937824, -95141},
        {TexturePattern::Fabric, 13844457, -89076},      {TexturePattern::WallPaint, 15786434, -67895},
        {TexturePattern::Grass, 8978736, -83343},        {TexturePattern::Checker, 13271040, -39239},
        {TexturePattern::RoofTiles, 14116932, -48118},   {TexturePattern::Bricks, 14623075, -47095},
        {TexturePattern::Siding, 14927213, -82078},      {TexturePattern::Blob, 14655628, 95264},
        {TexturePattern::ModelAtlas, 204904670, 463141},
    };
    // Room for a few dozen bytes off by one; a pattern that changed moves by thousands.
    constexpr std::int64_t kPlainSlack = 64, kWeightedSlack = 64 * 8;
    ASSERT_EQ(kTextureGeneratorVersion, 2);
    for (const Case& c : cases) {
        const Fingerprint f = fingerprint(generate_texture(c.p, pattern_size(c.p))->pixels);
        EXPECT_NEAR(double(f.plain), double(c.plain), double(kPlainSlack)) << texture_pattern_name(c.p);
        EXPECT_NEAR(double(f.weighted), double(c.weighted), double(kWeightedSlack)) << texture_pattern_name(c.p);
    }
}

// The picture made once is kept; a second library reads it instead of making it, and gets the same pixels.
TEST(TextureCache, APictureMadeOnceIsReadBackTheSame) {
    auto dir = temp_dir("cache");
    const auto made = generate_texture(TexturePattern::Wood);
    for (const char* run : {"first run, made", "second run, read"}) {
        AssetLibrary lib(HOMEDAY_TEST_DATA);
        lib.set_cache_dir(dir);
        add_render_loaders(lib);
        const Texture* t = lib.get<Texture>("wood");
        ASSERT_TRUE(t) << run;
        EXPECT_EQ(t->name, "wood") << run;
        EXPECT_EQ(t->width, 128) << run;
        EXPECT_EQ(t->pixels, made->pixels) << run;
        EXPECT_TRUE(TextureCache(dir / "textures").read(TexturePattern::Wood, 128, 1)) << run << ": not kept";
    }
    std::filesystem::remove_all(dir);
}

// Whatever happened to the file, a read gives the whole picture or nothing, and the next load
// makes it again and puts a sound file back.
TEST(TextureCache, ADamagedOrStaleFileIsNotRead) {
    auto dir = temp_dir("cache");
    const TextureCache cache(dir / "textures");
    const auto made = generate_texture(TexturePattern::Tiles, 16, 3);
    const auto file = cache.file_for(TexturePattern::Tiles, 16, 3);
    const std::streamoff pixels_at = 24;
    struct Case {
        const char* what;
        std::function<void()> harm;
    };
    const Case cases[] = {
        {"intact", [] {}},
        {"a changed pixel", [&] { overwrite(file, pixels_at + 5, "\x01"); }},
        {"cut short", [&] { std::filesystem::resize_file(file, 30); }},
        {"only a header", [&] { std::filesystem::resize_file(file, pixels_at); }},
        {"empty", [&] { std::filesystem::resize_file(file, 0); }},
        {"longer", [&] { std::ofstream(file, std::ios::app | std::ios::binary) << "xx"; }},
        {"another format", [&] { overwrite(file, 0, "\x89PNG"); }},
        {"another size", [&] { overwrite(file, 8, std::string("\x20\0\0\0", 4)); }},
        {"a huge size", [&] { overwrite(file, 8, std::string("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8)); }},
        {"removed", [&] { std::filesystem::remove(file); }},
        {"a FIFO in its place",
         [&] {
             std::filesystem::remove(file);
             ::mkfifo(file.c_str(), 0600);
         }},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(file);
        cache.write(TexturePattern::Tiles, 16, 3, *made);
        c.harm();
        const auto got = cache.read(TexturePattern::Tiles, 16, 3);
        EXPECT_EQ(got != nullptr, std::string(c.what) == "intact") << c.what;
        if (got) { EXPECT_EQ(got->pixels, made->pixels); }
        // Loading through the cache always gives the right picture.
        const auto loaded = cached_texture(dir, TexturePattern::Tiles, 16, 3);
        ASSERT_TRUE(loaded) << c.what;
        EXPECT_EQ(loaded->pixels, made->pixels) << c.what;
        if (std::string(c.what) != "a folder in its place") {
            EXPECT_TRUE(cache.read(TexturePattern::Tiles, 16, 3)) << c.what << ": not put back";
        }
    }
    // Another recipe is another file: a picture of another seed or size is never read for this one.
    std::filesystem::remove_all(file);
    cache.write(TexturePattern::Tiles, 16, 3, *made);
    EXPECT_NE(cache.file_for(TexturePattern::Tiles, 16, 4), file);
    EXPECT_NE(cache.file_for(TexturePattern::Tiles, 32, 3), file);
    EXPECT_NE(cache.file_for(TexturePattern::Bricks, 16, 3), file);
    EXPECT_FALSE(cache.read(TexturePattern::Tiles, 16, 4));
    std::filesystem::remove_all(dir);
}

// Without a cache folder nothing is kept and the picture is still made.
TEST(TextureCache, NoFolderMeansMadeEveryTime) {
    const auto t = cached_texture({}, TexturePattern::Checker, 8, 1);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pixels, generate_texture(TexturePattern::Checker, 8, 1)->pixels);
}

}  // namespace hd::test
