/*
 * Checks the synthesizer from note names up to whole recipes: pitch, mixing, length and error
 * messages. Recipes are parsed from inline JSON and handed to synthesize, which fills a buffer at
 * kSynthRate samples per second or returns false with a reason.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace hd {

TEST(Synth, NotesNameTheirPitch) {
    struct Case {
        const char* note;
        double hz;
    };
    // Pitches are equal-tempered around A4 = 440 Hz: C4 is nine semitones lower, 440 * 2^(-9/12) =
    // 261.6256.
    for (auto c :
         {Case{"A4", 440.0}, Case{"A5", 880.0}, Case{"C4", 261.6256}, Case{"C#4", 277.1826}, Case{"Eb3", 155.5635}}) {
        double hz = 0;
        ASSERT_TRUE(note_frequency(c.note, hz)) << c.note;
        EXPECT_NEAR(hz, c.hz, 1e-3) << c.note;
    }
    double hz;
    for (const char* bad : {"", "H4", "A", "A#", "Ax4"}) EXPECT_FALSE(note_frequency(bad, hz)) << bad;
}

TEST(Synth, RendersVoicesAndTracksWithoutClipping) {
    auto recipe = nlohmann::json::parse(R"({
        "voices": [{"wave": "sine", "freq": 440, "dur": 0.5, "volume": 2.0},
                   {"wave": "noise", "at": 0.25, "dur": 0.5, "volume": 2.0}],
        "tempo": 120, "tracks": [{"wave": "square", "notes": "C4:1 R:1 E4+G4:1"}]})");
    std::vector<float> out;
    std::string why;
    ASSERT_TRUE(synthesize(recipe, out, &why)) << why;
    EXPECT_GE(out.size(), size_t(1.5 * kSynthRate)) << "three beats at 120 bpm";
    // Both voices have volume 2.0 and overlap from 0.25 to 0.5 s, so a plain sum would go past 1.
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.1f);
    // The rest beat is silent once the first note's release is over.
    EXPECT_NEAR(out[size_t(0.8 * kSynthRate)], 0.0f, 1e-6);
}

TEST(Synth, FixedLengthEndsALoopOnItsBar) {
    auto recipe = nlohmann::json::parse(R"({"length": 2.0, "tempo": 60, "tracks": [{"notes": "A4:1 A4:1"}]})");
    std::vector<float> out;
    ASSERT_TRUE(synthesize(recipe, out, nullptr));
    // Two beats at 60 bpm fill the 2 seconds exactly; a release ringing on after them must not
    // lengthen the loop.
    EXPECT_EQ(out.size(), size_t(2 * kSynthRate));
}

TEST(Synth, BadRecipesSayWhere) {
    struct Case {
        const char* json;
        const char* where;
    };
    for (auto c : {Case{R"({})", "no voices"}, Case{R"({"voices": [{"wave": "organ"}]})", "/voices/0/wave"},
                   Case{R"({"voices": [{"dur": -1}]})", "/voices/0"},
                   Case{R"({"tracks": [{"notes": "Q9:1"}]})", "/tracks/0/notes"}}) {
        std::vector<float> out;
        std::string why;
        EXPECT_FALSE(synthesize(nlohmann::json::parse(c.json), out, &why)) << c.json;
        EXPECT_NE(why.find(c.where), std::string::npos) << why;
    }
}

}  // namespace hd
