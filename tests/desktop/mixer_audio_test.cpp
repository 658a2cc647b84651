#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL_mixer.h>

#include "desktop/mixer_audio.h"
#include "engine/audio/audio_clip.h"

namespace hd::desktop {
namespace {

// SDL's dummy sound driver plays in real time without a sound card.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        audio = MixerAudio::open(&why);
        ASSERT_TRUE(audio) << why;
        blip = AudioClip::silence("blip", 0.01f);
        tune = AudioClip::silence("tune", 5);
    }
    void TearDown() override {
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    static int playing_count() { return Mix_Playing(-1); }
    std::unique_ptr<MixerAudio> audio;
    std::unique_ptr<AudioClip> blip, tune;
};

TEST_F(MixerAudioTest, StoppingAFinishedVoiceLeavesTheNewerOneOnItsChannel) {
    audio->play(1, *blip, 1, false, true);
    // The blip ends by itself, on the mixer's thread.
    for (int i = 0; i < 300 && playing_count() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(playing_count(), 0);
    audio->play(2, *tune, 1, true, false);  // takes the channel the blip had
    ASSERT_EQ(playing_count(), 1);
    audio->stop(1);  // the model ending the blip late
    EXPECT_EQ(playing_count(), 1);
    audio->stop(2);
    EXPECT_EQ(playing_count(), 0);
}

TEST_F(MixerAudioTest, ChannelVolumeIsTheVoiceTimesTheListener) {
    audio->play(1, *tune, 0.5f, true, false);
    audio->play(2, *tune, 1, true, true);  // one-shots overlap on channels of their own
    EXPECT_EQ(playing_count(), 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    audio->set_listener_volume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
    audio->set_volume(2, 0);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
}

}  // namespace
}  // namespace hd::desktop
