/*
 * Checks what an audio source asks of the audio backend as it plays, pauses, is switched off or
 * changes volume. The fixture uses a silent backend that records each voice, so the tests can read
 * what was started and what is still sounding. Volume changes travel from the source and the
 * listener to playing voices as frames run. Time passes in frames of an eighth of a second, which
 * makes clip lengths come out exactly.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "support/engine_fixture.h"

namespace hd::test {

class AudioSourceTest : public EngineTest {
protected:
    // The base fixture has to be set up first, as the lines after it use the engine. The source
    // gets its clip only after it is added, and the tests' counts rely on nothing having started
    // by then.
    void SetUp() override {
        EngineTest::SetUp();
        music = engine->assets().add(AudioClip::silence("music", 2.0f));
        click = engine->assets().add(AudioClip::silence("click", 0.5f));
        rec = engine->audio().recorder();
        box = engine->create_object("Box");
        src = box->add_component<AudioSource>();
        src->clip = music;
    }
    // Real time runs on at time scale 0: audio does not stop for the game's clock.
    void seconds(double s) { frames(int(s * 8 + 0.5), 0.125); }

    // Plain pointers to things the engine holds; the fixture deletes none of them.
    AudioClip* music = nullptr;
    AudioClip* click = nullptr;
    NullAudioBackend* rec = nullptr;
    Object* box = nullptr;
    AudioSource* src = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEndAfterTheirClip) {
    src->play();
    src->play_one_shot(click, 0.5f);
    src->play_one_shot(click, 1.0f);
    EXPECT_EQ(rec->sounding_count(), 3);
    // started() is a history in starting order and keeps voices that have ended; sounding_count()
    // covers only those still going.
    ASSERT_EQ(rec->started().size(), 3u);
    EXPECT_TRUE(rec->started()[1].one_shot);
    EXPECT_FLOAT_EQ(rec->started()[1].volume, 0.5f);
    EXPECT_FALSE(rec->started()[0].one_shot);

    // Stops the game's clock, yet the clicks must still end after their 0.5 s.
    engine->time.time_scale = 0;
    seconds(0.5);
    EXPECT_EQ(rec->sounding_count(), 1) << "both one-shots are over; the clip goes on";
    EXPECT_TRUE(src->is_playing()) << "one-shots never counted for isPlaying";
    // Together with the 0.5 s above this makes 2 s, the length of the music.
    seconds(1.5);
    EXPECT_FALSE(src->is_playing());
    EXPECT_EQ(rec->sounding_count(), 0);
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilent) {
    src->play();
    src->play_one_shot(click);
    src->set_enabled(false);
    EXPECT_EQ(rec->sounding_count(), 0) << "switching off stops everything";
    EXPECT_FALSE(src->is_playing());

    LogCapture log;
    src->play();
    src->play_one_shot(click);
    // The two are the voices from before the source was disabled.
    EXPECT_EQ(rec->started().size(), 2u) << "nothing new starts";
    EXPECT_TRUE(log.contains("cannot play while it is disabled"));

    src->set_enabled(true);  // plays on awake again
    EXPECT_TRUE(src->is_playing());
    // Switching off the whole object silences the source just as disabling the component does.
    box->set_active(false);
    EXPECT_FALSE(src->is_playing());
    src->play_one_shot(click);
    EXPECT_EQ(rec->sounding_count(), 0);
}

TEST_F(AudioSourceTest, TheListenerVolumeReachesEveryVoice) {
    src->volume = 0.8f;
    AudioListener::set_volume(0.5f);
    src->play_one_shot(click, 0.5f);
    // 0.8 × 0.5 × 0.5 = 0.2.
    EXPECT_FLOAT_EQ(rec->started().back().volume, 0.2f) << "source × factor × listener, set in the same frame";
    VoiceId shot = rec->started().back().id;

    // Sets the volume by name through the type registry instead of the C++ setter. Reading it back
    // below shows that both reach the same value.
    const TypeInfo* listener = Registry::global().find("AudioListener");
    ASSERT_TRUE(listener && listener->static_field("volume"));
    EXPECT_TRUE(listener->static_field("volume")->set(Value::of(0.0)));  // pausing the game
    // Voices already playing take on a new volume when a frame runs, so each change here is
    // followed by one.
    frames(1);
    EXPECT_FLOAT_EQ(rec->effective_volume(shot), 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);

    AudioListener::set_volume(1.0f);
    src->volume = 0.25f;
    frames(1);
    // The one-shot keeps its own factor of 0.5, so the result is 0.25 × 0.5 × 1 = 0.125.
    EXPECT_FLOAT_EQ(rec->effective_volume(shot), 0.125f) << "a source's new volume reaches its playing voices";
    src->mute = true;
    frames(1);
    EXPECT_FLOAT_EQ(rec->effective_volume(shot), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsAndPlayRestarts) {
    src->play();
    seconds(1);
    src->pause();
    EXPECT_FALSE(src->is_playing());
    // Longer than the whole clip: if paused time counted, nothing would be left to resume. One of
    // the 2 s has played, so the second after unpause ends it.
    seconds(3);
    src->unpause();
    EXPECT_TRUE(src->is_playing()) << "paused time does not count";
    seconds(1);
    EXPECT_FALSE(src->is_playing());

    src->loop = true;
    src->play();
    src->play();  // replaces the first
    EXPECT_EQ(rec->sounding_count(), 1);
    // Two and a half times the clip's length, so a source that didn't loop would have stopped.
    seconds(5);
    EXPECT_TRUE(src->is_playing());
    EXPECT_TRUE(rec->started().back().loop);
    src->stop();
    EXPECT_EQ(rec->sounding_count(), 0);
}

TEST_F(AudioSourceTest, ASceneSourcePlaysItsClipOnAwake) {
    auto errors = load_text(R"({ "objects": [ { "name": "Radio", "components": [
        { "type": "AudioSource", "clip": "music", "volume": 0.5, "loop": true },
        { "type": "AudioSource", "clip": "click", "playOnAwake": false } ] } ] })");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Only the first source starts by itself; the second has playOnAwake off.
    ASSERT_EQ(rec->started().size(), 1u);
    EXPECT_EQ(rec->started()[0].clip, "music");
    EXPECT_FLOAT_EQ(rec->started()[0].volume, 0.5f);

    auto bad = load_text(
        R"({ "objects": [ { "name": "Radio2", "components": [ { "type": "AudioSource", "clip": "nothing" } ] } ] })");
    // A clip name that isn't known is reported when the scene loads, not left until something
    // tries to play it.
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_NE(bad[0].find("no audio clip \"nothing\""), std::string::npos) << bad[0];
}

}  // namespace hd::test
