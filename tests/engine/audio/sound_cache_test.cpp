/*
 * Checks that a rendered sound survives a trip through the on-disk cache and that a file which is
 * not exactly right is refused. The first and last tests go through AssetLibrary, whose cache
 * directory holds the kept files in "sounds"; the middle one drives SoundCache directly. The file
 * layout is used throughout: a 24-byte header with an 8-byte tag and the sample count at offset 8,
 * then the samples as raw floats. A change to that layout means changing the offsets here too.
 */
#include "engine/audio/sound_cache.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "support/engine_fixture.h"

namespace hd::test {

// The rendered clip is kept; a second library reads it instead of rendering, and gets the same sound.
TEST(SoundCache, AClipRenderedOnceIsReadBackTheSame) {
    auto dir = temp_dir("cache");
    std::vector<float> first;
    {
        AssetLibrary lib(HOMEDAY_TEST_DATA);
        lib.set_cache_dir(dir);
        add_audio_loaders(lib);
        auto* clip = lib.get<AudioClip>("gp_pick");
        ASSERT_TRUE(clip);
        // Copied, because the samples are compared after this library has gone out of scope.
        first = clip->samples;
    }
    // Equal samples alone could also come from rendering twice, so this shows that the first
    // library did write a file.
    ASSERT_FALSE(std::filesystem::is_empty(dir / "sounds"));
    AssetLibrary again(HOMEDAY_TEST_DATA);
    again.set_cache_dir(dir);
    add_audio_loaders(again);
    auto* clip = again.get<AudioClip>("gp_pick");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, first);
    std::filesystem::remove_all(dir);
}

// Whatever happened to the file, a read gives the whole sound or nothing.
TEST(SoundCache, ADamagedOrStaleFileIsNotRead) {
    auto dir = temp_dir("cache");
    SoundCache cache(dir);
    const std::vector<float> samples{0.1f, -0.2f, 0.3f, -0.4f};
    const std::string recipe = R"({"voices": []})";
    // The path depends on both name and recipe; the harms below act on this one file.
    const auto file = cache.file_for("s", recipe);
    struct Case {
        const char* what;
        std::function<void()> harm;
    };
    // Four samples make a 40-byte file, 24 + 4 * 4. Offset 28 is the first byte of the second
    // sample, and a cut to 30 bytes leaves one and a half samples. The huge count is 2^63 - 1,
    // which wraps 64 bits when multiplied by 4. A plain open of a FIFO for reading waits for a
    // writer, so that case must be refused without hanging. The link leads to intact bytes and is
    // still refused.
    const Case cases[] = {
        {"intact", [] {}},
        {"a changed sample", [&] { overwrite(file, 24 + 4, "\x7f"); }},
        {"cut short", [&] { std::filesystem::resize_file(file, 30); }},
        {"longer", [&] { std::ofstream(file, std::ios::app | std::ios::binary) << "xx"; }},
        {"another format", [&] { overwrite(file, 0, "RIFF"); }},
        {"a huge count", [&] { overwrite(file, 8, std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8)); }},
        {"a header alone that claims 2^29 samples",
         [&] {
             std::filesystem::resize_file(file, 24);
             // The explicit length 8 keeps the zero bytes, at which a plain C string would end.
             // Little-endian, the count is 0x20000000, or 2 GiB of floats to allocate if it were
             // believed.
             overwrite(file, 8, std::string("\0\0\0\x20\0\0\0\0", 8));
         }},
        {"a FIFO in its place",
         [&] {
             std::filesystem::remove(file);
             ::mkfifo(file.c_str(), 0600);
         }},
        {"a link to a good copy",
         [&] {
             std::filesystem::rename(file, dir / "elsewhere");
             std::filesystem::create_symlink(dir / "elsewhere", file);
         }},
        {"removed", [&] { std::filesystem::remove(file); }},
    };
    for (const Case& c : cases) {
        // Clears what the last case left, a FIFO or a link included, so that each case starts from
        // a newly written file. Removing a link leaves its target alone.
        std::filesystem::remove(file);
        cache.write("s", recipe, samples);
        c.harm();
        std::vector<float> got;
        const bool read = cache.read("s", recipe, samples.size(), got);
        EXPECT_EQ(read, std::string(c.what) == "intact") << c.what;
        if (read) { EXPECT_EQ(got, samples); }
    }
    // Another recipe under the same name is another file.
    cache.write("s", recipe, samples);
    std::vector<float> got;
    EXPECT_FALSE(cache.read("s", R"({"voices": [1]})", samples.size(), got));
    // The file is intact and holds 4 samples; asking for 5 is the only reason to refuse it.
    EXPECT_FALSE(cache.read("s", recipe, samples.size() + 1, got)) << "not the count its recipe makes";
    std::filesystem::remove_all(dir);
}

// A bad kept file costs one rendering: the clip is made from its recipe and the file made again,
// owner-only whatever the umask; a link planted where the temporary file went is not written through.
TEST(SoundCache, AFileThatDisagreesWithItsRecipeIsMadeAgain) {
    auto dir = temp_dir("cache");
    std::vector<float> rendered;
    std::filesystem::path file;
    {
        AssetLibrary lib(HOMEDAY_TEST_DATA);
        add_audio_loaders(lib);
        rendered = lib.get<AudioClip>("gp_pick")->samples;
        std::ifstream in(std::filesystem::path(HOMEDAY_TEST_DATA) / "audio" / "gp_pick.sound.json");
        // The planted file is found only if its path is built from the same name and recipe text
        // the loader uses, so the recipe is read byte for byte.
        file = SoundCache(dir / "sounds").file_for("gp_pick", {std::istreambuf_iterator<char>(in), {}});
    }
    std::filesystem::create_directories(dir / "sounds");
    // A bare 24-byte header: the right tag, a count of 2^29, eight zero bytes and no samples.
    std::ofstream(file, std::ios::binary) << std::string("HDSND001\0\0\0\x20\0\0\0\0", 16) << std::string(8, '\0');
    std::ofstream(dir / "outside") << "x";
    // Writing through this link would replace the "x" in "outside", which is checked at the end.
    std::filesystem::create_symlink(dir / "outside", file.string() + ".part");
    // With the umask at 0 nothing is masked off, so the modes checked below are the ones the cache
    // itself asked for.
    mode_t old = ::umask(0);
    {
        AssetLibrary lib(HOMEDAY_TEST_DATA);
        // Neither "fresh" nor its "sounds" exists yet, so the library has to create both, and
        // their modes can be checked.
        lib.set_cache_dir(dir / "fresh");
        add_audio_loaders(lib);
        ASSERT_TRUE(lib.get<AudioClip>("gp_pick"));
    }
    {
        AssetLibrary lib(HOMEDAY_TEST_DATA);
        lib.set_cache_dir(dir);
        add_audio_loaders(lib);
        auto* clip = lib.get<AudioClip>("gp_pick");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples, rendered);
    }
    ::umask(old);
    EXPECT_EQ(std::filesystem::file_size(file), 24 + rendered.size() * sizeof(float)) << "made again";
    std::ifstream outside(dir / "outside");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "x");
    struct stat st {};
    for (auto p : {dir / "fresh", dir / "fresh" / "sounds"}) {
        ::stat(p.c_str(), &st);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    for (auto& e : std::filesystem::directory_iterator(dir / "fresh" / "sounds")) {
        ::stat(e.path().c_str(), &st);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << e.path();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace hd::test
