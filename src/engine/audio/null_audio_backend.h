#pragma once
// The backend of headless runs and tests: plays nothing and keeps a record of what would sound.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audio_backend.h"

namespace hd {

struct PlayedSound {
    VoiceId id = 0;
    std::string clip;
    float volume = 0;  // effective at the start: the voice's level times the listener volume
    double time = 0;   // real time of the start
    bool one_shot = false;
    bool loop = false;
};

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(std::function<double()> clock = {});

    void play(VoiceId id, const AudioClip& clip, float volume, bool loop, bool one_shot) override;
    void set_volume(VoiceId id, float volume) override;
    void set_paused(VoiceId id, bool paused) override;
    void stop(VoiceId id) override;
    void set_listener_volume(float volume) override { listener_ = volume; }

    const std::vector<PlayedSound>& started() const { return started_; }  // every start, in order
    std::vector<VoiceId> sounding() const;                                // started, not stopped, not paused
    int sounding_count() const { return int(sounding().size()); }
    bool is_live(VoiceId id) const { return live_.count(id) != 0; }  // started and not stopped
    float effective_volume(VoiceId id) const;                        // now; 0 for a voice that is not live
    float listener_volume() const { return listener_; }
    void clear_record() { started_.clear(); }

private:
    struct Live {
        std::string clip;
        float volume = 0;
        bool paused = false;
    };
    std::function<double()> clock_;
    std::vector<PlayedSound> started_;
    std::map<VoiceId, Live> live_;
    float listener_ = 1;
};

}  // namespace hd
