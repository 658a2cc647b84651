#pragma once
// The audio model: the voices audio sources play, the listener volume, and the backend port
// (audio_backend.h) they go out through. Voices run on real time, so pausing the game's clock
// does not hold them; a non-looping voice ends once its clip's duration has passed.
#include <memory>
#include <vector>

#include "audio_backend.h"

namespace hd {

class AssetLibrary;
class AudioClip;
class AudioSource;
class NullAudioBackend;

class AudioSystem {
public:
    AudioSystem();  // with the recording null backend
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    float listener_volume = 1.0f;  // AudioListener.volume: the master level over every source

    // Once per frame: ends the voices whose clips have run out and passes volume changes on.
    void update();

    // The desktop front end puts its own here; voices already playing start again on it.
    void set_backend(std::unique_ptr<AudioBackend> b);
    AudioBackend& backend() { return *backend_; }
    NullAudioBackend* recorder();  // the null backend, when it is the one in use

    // For audio sources. A clip must outlive its voices (those of the asset library do).
    VoiceId start(const AudioSource& s, const AudioClip& clip, float scale, bool loop, bool one_shot);
    void stop(VoiceId id);
    void stop_all(const AudioSource& s);
    void set_paused(const AudioSource& s, bool paused);
    bool is_live(VoiceId id) const;  // started and not yet ended or stopped
    bool is_paused(VoiceId id) const;
    int voice_count(const AudioSource& s) const;
    int voice_count() const { return int(voices_.size()); }

private:
    struct Voice {
        VoiceId id = 0;
        const AudioSource* source = nullptr;
        const AudioClip* clip = nullptr;
        float scale = 1;
        bool loop = false, one_shot = false, paused = false;
        double started = 0, paused_at = 0, paused_for = 0;  // real time
        float sent_volume = 0;                              // last level the backend heard
    };
    double now() const;
    float level(const Voice& v) const;
    void sync_listener();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    VoiceId next_id_ = 1;
    float sent_listener_ = -1;
};

// Lets the asset library load clips by name from assets/audio/NAME.wav or NAME.sound.json (audio_clip.cpp).
void add_audio_loaders(AssetLibrary& lib);

}  // namespace hd
