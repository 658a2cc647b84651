/*
 * Checks the clip bank read from JSON and the component that plays fixed cues from it. ClipBank
 * loads the test data's bank and reads what was played back from the audio recorder, so the tests
 * compare clip names, volumes and voices without listening to anything. BadBank instead writes
 * small faulty banks into a temporary folder and compares the reasons the loader gives. The tests
 * that play cues by volume set the saved sound volume first, because effects are scaled by it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "audio/sound_manager.h"
#include "audio/sound_manger.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "save/prefab_data.h"

namespace hd::test {

// The fixture clip bank (tests/data/data/GamePlay_Sounds.json) and two sources to play it on.
class ClipBank : public ::testing::Test {
protected:
    // If the bank does not load, the assertion ends the set-up with the loader's reason and
    // googletest skips the test body, so the tests use bank without checking it.
    void SetUp() override {
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        engine = std::make_unique<Engine>(c);
        std::string why;
        bank = engine->assets().get<SoundManger>("GamePlay_Sounds", &why);
        ASSERT_TRUE(bank) << why;
        effects = engine->create_object("Effects")->add_component<AudioSource>();
        music = engine->create_object("Music")->add_component<AudioSource>();
        // Neither source may start by itself, since tests compare the exact list of started
        // sounds.
        effects->play_on_awake = music->play_on_awake = false;
    }
    // The list grows for as long as the engine lives, and a reference to one of its entries may
    // dangle once another sound starts.
    const std::vector<PlayedSound>& started() { return engine->audio().recorder()->started(); }

    // The raw pointers below are obtained through this engine and are not deleted here.
    std::unique_ptr<Engine> engine;
    SoundManger* bank = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
};

// Cues are chosen by index, so order matters: the first and last entries are checked by name, and
// the last valid effect index is 10.
TEST_F(ClipBank, LoadsBothListsInOrder) {
    ASSERT_EQ(bank->bg_music.size(), 1u);
    ASSERT_EQ(bank->btn_Sound.size(), 11u);
    EXPECT_EQ(bank->bg_music[0]->name, "gp_music");
    EXPECT_EQ(bank->btn_Sound[0]->name, "gp_complete");
    EXPECT_EQ(bank->btn_Sound[10]->name, "gp_baby");
}

// The volume heard is the saved volume times the source's own: 0.5 * 0.5 gives 0.25. The saved
// value changes between plays on one loaded bank, so a volume remembered from an earlier play
// would fail the later cases.
TEST_F(ClipBank, EffectsPlayOnceScaledByTheSavedSoundVolumeReadAtThatMoment) {
    struct Case {
        float saved, source;
        float heard;
    };
    for (Case c : {Case{0.0f, 1.0f, 0.0f}, Case{0.5f, 0.5f, 0.25f}, Case{1.0f, 0.5f, 0.5f}}) {
        Prefab_Data::Sound_Set(c.saved);
        effects->volume = c.source;
        // Sounds of the earlier cases stay in the list, so the test looks for growth by one.
        const size_t before = started().size();
        bank->btn_Sound_play(effects, 3);
        ASSERT_EQ(started().size(), before + 1) << "a cue starts even at volume " << c.saved;
        const PlayedSound& s = started().back();
        EXPECT_EQ(s.clip, "gp_pick");
        EXPECT_TRUE(s.one_shot);
        EXPECT_FLOAT_EQ(s.volume, c.heard) << "saved " << c.saved << ", source " << c.source;
    }
}

// No frame passes between the two calls, so both voices must be alive on the one source; music, in
// the next test, must leave a single voice.
TEST_F(ClipBank, TwoEffectsInOneFrameOverlapOnTheSameSource) {
    Prefab_Data::Sound_Set(1);
    bank->btn_Sound_play(effects, 4);
    bank->btn_Sound_play(effects, 6);
    EXPECT_EQ(engine->audio().voice_count(*effects), 2);
}

TEST_F(ClipBank, MusicReplacesTheSourcesClipAndStartsItFromTheBeginning) {
    // Another clip is set playing first, so that a voice count of 1 proves it was replaced and not
    // joined.
    music->clip = bank->btn_Sound[9];
    music->play();
    bank->bg_music_play(music, 0);
    EXPECT_EQ(music->clip, bank->bg_music[0]);
    EXPECT_TRUE(music->is_playing());
    EXPECT_EQ(engine->audio().voice_count(*music), 1) << "the earlier clip stopped";
    EXPECT_EQ(started().back().clip, "gp_music");
}

// Index 11 is one past the last clip and -1 lies below the first; the third call has a valid index
// but no source.
TEST_F(ClipBank, AnIndexOutsideTheListOrNoSourceIsLoggedAndPlaysNothing) {
    LogCapture log;
    bank->btn_Sound_play(effects, 11);
    bank->bg_music_play(music, -1);
    bank->btn_Sound_play(nullptr, 0);
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(log.contains("btn_Sound has no clip 11 (11 clips)"));
    EXPECT_TRUE(log.contains("bg_music has no clip -1"));
    EXPECT_TRUE(log.contains("no audio source"));
}

TEST_F(ClipBank, CuePlayersPlayTheirFixedIndices) {
    // The player is wired by hand, as a scene would do it, with effects and music on separate
    // sources so that Sound_off has both to silence.
    auto* player = engine->create_object("Cues")->add_component<SoundsManager>();
    player->soundmanager = bank;
    player->audiosource = effects;
    player->audiosource_music = music;
    Prefab_Data::Sound_Set(1);
    player->PlayDoorCloseSound();
    player->PlayScarySound();
    player->backGround_Sound();
    ASSERT_EQ(started().size(), 3u);
    EXPECT_EQ(started()[0].clip, "gp_fail");   // index 1
    EXPECT_EQ(started()[1].clip, "gp_flame");  // index 5
    EXPECT_EQ(started()[2].clip, "gp_music");
    player->Sound_off();
    EXPECT_EQ(engine->audio().recorder()->sounding_count(), 0);
}

// A temporary assets folder holding one good clip, beep, so that an entry can be wrong beside a
// right one.
class BadBank : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("homeday-bank-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "audio");
        std::ofstream(root / "audio" / "beep.sound.json")
            << R"({"voices": [{"wave": "sine", "freq": 440, "dur": 0.1}]})";
        EngineConfig c;
        c.assets_dir = root;
        engine = std::make_unique<Engine>(c);
    }
    // The engine goes first, so that nothing still uses the folder when it is deleted.
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(root);
    }
    // Overwrites the bank file and returns the loader's reason. The stream is a temporary, closed
    // at the end of its statement, so the text is on disk before the load reads it.
    std::string why_not(const std::string& text) {
        std::ofstream(root / "data" / "Bank.json") << text;
        std::string why;
        EXPECT_FALSE(SoundManger::load(engine->assets(), "Bank", &why));
        return why;
    }
    std::filesystem::path root;
    std::unique_ptr<Engine> engine;
};

TEST_F(BadBank, SaysWhichEntryIsWrong) {
    // Entries count from zero: "missing" is the second in its list, hence /btn_Sound/1.
    EXPECT_NE(why_not(R"({"btn_Sound": ["beep", "missing"]})")
                  .find("data/Bank.json: /btn_Sound/1: no audio clip \"missing\""),
              std::string::npos);
    EXPECT_NE(why_not(R"({"bg_music": "beep"})").find("/bg_music: expected a list"), std::string::npos);
    // Keys are case-sensitive: btn_sound is refused as unknown, not taken for btn_Sound.
    EXPECT_NE(why_not(R"({"btn_sound": []})").find("/btn_sound: unknown entry"), std::string::npos);
    EXPECT_NE(why_not("{ nope").find("data/Bank.json"), std::string::npos);
    std::string why;
    EXPECT_FALSE(engine->assets().get<SoundManger>("Absent", &why));
    EXPECT_NE(why.find("data/Absent.json is missing"), std::string::npos);
}

}  // namespace hd::test
