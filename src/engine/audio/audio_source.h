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
    float volume = 1;           // 0 to 1; changes reach playing voices at the end of the frame
    bool loop = false;          // read when the clip starts
    bool play_on_awake = true;  // plays the clip whenever the source is switched on
    bool mute = false;

    void play();   // the clip from its beginning, replacing the clip's earlier playback
    void stop();   // the clip and every one-shot
    void pause();  // holds the clip and the one-shots where they are
    void unpause();
    bool is_playing() const;  // the source's own clip sounds (one-shots do not count; paused does not)
    void play_one_shot(AudioClip* c, float volume_scale = 1);

    void OnEnable() override;
    void OnDisable() override;

    static void describe(Describe<AudioSource>& d);

private:
    AudioSystem* system_ = nullptr;
    VoiceId voice_ = 0;  // the clip's own voice
};

}  // namespace hd
