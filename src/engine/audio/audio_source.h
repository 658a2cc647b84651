#pragma once
// A sound emitter: one clip of its own (play, pause, stop, loop) plus any number of overlapping
// one-shots. A disabled source, or one on an inactive object, is silent: it stops when switched
// off and ignores Play until it is on again.
#include "audio_backend.h"
#include "engine/component.h"

namespace hd {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip = nullptr;
    float volume = 1;         // 0 to 1; changes reach playing voices at the end of the frame
    bool loop = false;        // read when the clip starts
    bool playOnAwake = true;  // plays the clip whenever the source is switched on
    bool mute = false;

    void Play();     // the clip from its beginning, replacing the clip's earlier playback
    void Stop();     // the clip and every one-shot
    void Pause();    // holds the clip and the one-shots where they are
    void UnPause();
    bool isPlaying() const;  // the source's own clip sounds (one-shots do not count; paused does not)
    void PlayOneShot(AudioClip* c, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

    static void describe(Describe<AudioSource>& d);

private:
    AudioSystem* system_ = nullptr;
    VoiceId voice_ = 0;  // the clip's own voice
};

}  // namespace hd
