#include "engine/audio/sound_cache.h"

#include <gtest/gtest.h>

#include <fstream>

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
        first = clip->samples;
    }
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
    const auto file = cache.file_for("s", recipe);
    struct Case {
        const char* what;
        std::function<void()> harm;
    };
    const Case cases[] = {
        {"intact", [] {}},
        {"a changed sample", [&] { overwrite(file, 24 + 4, "\x7f"); }},
        {"cut short", [&] { std::filesystem::resize_file(file, 30); }},
        {"longer", [&] { std::ofstream(file, std::ios::app | std::ios::binary) << "xx"; }},
        {"another format", [&] { overwrite(file, 0, "RIFF"); }},
        {"a huge count", [&] { overwrite(file, 8, std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8)); }},
        {"removed", [&] { std::filesystem::remove(file); }},
    };
    for (const Case& c : cases) {
        cache.write("s", recipe, samples);
        c.harm();
        std::vector<float> got;
        const bool read = cache.read("s", recipe, got);
        EXPECT_EQ(read, std::string(c.what) == "intact") << c.what;
        if (read) { EXPECT_EQ(got, samples); }
    }
    // Another recipe under the same name is another file.
    cache.write("s", recipe, samples);
    std::vector<float> got;
    EXPECT_FALSE(cache.read("s", R"({"voices": [1]})", got));
    std::filesystem::remove_all(dir);
}

}  // namespace hd::test
