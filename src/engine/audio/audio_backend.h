#pragma once
// The port between the audio model and what makes the sound: the recording null backend
// (headless runs and tests) or SDL_mixer (desktop). The model owns every decision: which voices
// play, for how long (real time, by the clip's duration), at what volume; a backend only follows.
//
// - Voice ids are chosen by the model, unique for the engine's life; 0 is never used.
// - play(): start `clip` from its beginning. `volume` is the voice's own level in [0, 1]: the
//   source's volume times the one-shot factor, 0 when muted. The listener volume is not in it.
// - set_volume(): the voice's level changed (source volume or mute); same meaning as in play().
// - set_paused(): hold or resume a voice where it is.
// - stop(): silence and forget a voice. The model also calls it when a non-looping voice's
//   duration has run out, whether or not the backend already finished it by itself; a backend
//   that cannot play a voice (no free channel) ignores every later call with its id.
// - set_listener_volume(): the master level in [0, 1] over every voice, now and later.
// All calls come from the main thread.
#include <string>

namespace hd {

class AudioClip;

using VoiceId = unsigned;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(VoiceId id, const AudioClip& clip, float volume, bool loop, bool one_shot) = 0;
    virtual void set_volume(VoiceId id, float volume) = 0;
    virtual void set_paused(VoiceId id, bool paused) = 0;
    virtual void stop(VoiceId id) = 0;
    virtual void set_listener_volume(float volume) = 0;
};

}  // namespace hd
