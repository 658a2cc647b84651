/*
 * Checks the WAV reader against files made by the encoder, then the loading of named clips from
 * disk. The decoder tests start from the bytes of tone(), patch header fields at fixed offsets and
 * compare the result or the reason given. The last test writes recordings and recipes into a
 * temporary asset root and loads them through AssetLibrary, where a failure returns null and a
 * reason that starts with the file's path.
 */
#include "engine/audio/wav.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian, as RIFF stores its numbers: 1000 (0x3E8) becomes E8 03 00 00.
void put32(Bytes& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = std::uint8_t(v >> (8 * i));
}

// The encoder writes a 44-byte header: fmt at 12, channels at 22, bits at 34, data size at 40.
Bytes tone(int rate = 44100, size_t n = 100) {
    std::vector<float> s(n);
    // Even samples are -0.5 and odd ones 0.5, so a pair read as one stereo frame averages to 0.
    for (size_t i = 0; i < n; ++i) s[i] = (i % 2 ? 0.5f : -0.5f);
    return encode_wav(s, rate);
}

}  // namespace

TEST(Wav, ReadsWhatItWrites) {
    WavData w;
    std::string why;
    ASSERT_TRUE(decode_wav(tone(22050), w, why)) << why;
    EXPECT_EQ(w.sample_rate, 22050);
    EXPECT_EQ(w.channels, 1);
    ASSERT_EQ(w.samples.size(), 100u);
    // The samples pass through 16-bit integers, whose step is about 3e-5, so they come back close
    // but not equal.
    EXPECT_NEAR(w.samples[0], -0.5f, 1e-4f);
    EXPECT_NEAR(w.samples[1], 0.5f, 1e-4f);
}

TEST(Wav, StereoIsAveragedToMono) {
    Bytes b = tone();  // reread the 100 mono samples as 50 stereo frames
    b[22] = 2;
    // The byte rate and the frame size at 32 must agree with two channels: 2 channels * 2 bytes =
    // 4 bytes a frame.
    put32(b, 28, 44100 * 4);
    b[32] = 4;
    WavData w;
    std::string why;
    ASSERT_TRUE(decode_wav(b, w, why)) << why;
    ASSERT_EQ(w.samples.size(), 50u);
    EXPECT_NEAR(w.samples[0], 0.0f, 1e-4f);
}

TEST(Wav, DamagedFilesAreRejectedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* why;
    };
    // The undamaged file is 244 bytes, 44 of header and 200 of samples. Cutting 10 leaves 234 - 44
    // = 190 sample bytes, the number in the message. Renaming a chunk makes the reader pass over
    // it, so without "fmt " it meets the data first, and without "data" it reaches the end. Offset
    // 16 is the size field of the "fmt " chunk.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "not a RIFF/WAVE file"},
        {"another format", [](Bytes& b) { std::memcpy(b.data() + 8, "AVI ", 4); }, "not a RIFF/WAVE file"},
        {"cut short", [](Bytes& b) { b.resize(b.size() - 10); }, "its sound data is cut short (190 of 200 bytes)"},
        {"8-bit", [](Bytes& b) { b[34] = 8; }, "only 16-bit PCM is supported (this file has 8-bit samples)"},
        {"compressed", [](Bytes& b) { b[20] = 2; }, "only PCM sound is supported"},
        {"no format", [](Bytes& b) { std::memcpy(b.data() + 12, "junk", 4); },
         "its sound data comes before its format"},
        {"no data", [](Bytes& b) { std::memcpy(b.data() + 36, "list", 4); }, "it has no sound data"},
        {"chunk too long", [](Bytes& b) { put32(b, 16, 1000); }, "its \"fmt \" chunk runs past the end of the file"},
    };
    for (const Case& c : cases) {
        Bytes b = tone();
        c.damage(b);
        WavData w;
        std::string why;
        EXPECT_FALSE(decode_wav(b, w, why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
}

TEST(Wav, ClipsLoadByNameFromARecordingOrARecipe) {
    auto root = temp_dir("audio");
    std::filesystem::create_directories(root / "audio");
    auto write = [&](const std::string& name, const Bytes& b) {
        std::ofstream(root / "audio" / (name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    };
    // 11025 samples at 22050 Hz last half a second; the loaded clip has 22050 samples, so it was
    // resampled to 44100 Hz.
    write("half", tone(22050, 11025));
    Bytes broken = tone();
    // Keeps the 44-byte header and 16 bytes of samples, hence "16 of 200" below.
    broken.resize(60);
    write("broken", broken);
    // The voice lasts 0.25 s, so a duration of 0.5 can come only from "length".
    std::ofstream(root / "audio" / "beep.sound.json")
        << R"({ "length": 0.5, "voices": [ { "wave": "sine", "freq": 440, "dur": 0.25 } ] })";
    std::ofstream(root / "audio" / "hum.sound.json") << R"({ "voices": [ { "wave": "hum" } ] })";
    {
        AssetLibrary lib(root);
        add_audio_loaders(lib);
        AudioClip* c = lib.get<AudioClip>("half");
        ASSERT_TRUE(c);
        EXPECT_FLOAT_EQ(c->duration, 0.5f);
        EXPECT_EQ(c->samples.size(), 22050u);
        EXPECT_EQ(c->file, root / "audio" / "half.wav");
        std::string why;
        EXPECT_FALSE(lib.get<AudioClip>("broken", &why));
        EXPECT_EQ(why, "audio/broken.wav: its sound data is cut short (16 of 200 bytes)");
        AudioClip* beep = lib.get<AudioClip>("beep", &why);
        ASSERT_TRUE(beep) << why;
        EXPECT_NEAR(beep->duration, 0.5f, 1e-3f);
        EXPECT_FALSE(lib.get<AudioClip>("hum", &why));
        EXPECT_EQ(why.rfind("audio/hum.sound.json: ", 0), 0u) << why;
        EXPECT_FALSE(lib.get<AudioClip>("none", &why));
        EXPECT_NE(why.find("no audio clip \"none\""), std::string::npos) << why;
    }
    std::filesystem::remove_all(root);
}

}  // namespace hd::test
