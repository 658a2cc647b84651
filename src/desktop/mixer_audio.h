#pragma once
// The SDL_mixer backend of the audio model: each voice on a mixer channel at its own level times
// the listener volume. Clips are converted once to the device's format and kept.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace hd::desktop {

class MixerAudio : public AudioBackend {
public:
    // Null when there is no sound device; `why` says what failed.
    static std::unique_ptr<MixerAudio> open(std::string* why);
    ~MixerAudio() override;

    void play(VoiceId id, const AudioClip& clip, float volume, bool loop, bool one_shot) override;
    void set_volume(VoiceId id, float volume) override;
    void set_paused(VoiceId id, bool paused) override;
    void stop(VoiceId id) override;
    void set_listener_volume(float volume) override;

    static constexpr int kChannels = 32;

private:
    MixerAudio() = default;
    struct Converted {
        std::vector<short> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Playing {
        int channel = -1;
        float volume = 0;
    };
    Mix_Chunk* chunk_for(const AudioClip& clip);
    bool owns(VoiceId id, int channel) const { return channel >= 0 && owner_[size_t(channel)] == id; }
    void apply_volume(const Playing& p);

    int rate_ = 44100, device_channels_ = 2;
    float listener_ = 1;
    std::unordered_map<const AudioClip*, Converted> clips_;
    std::unordered_map<VoiceId, Playing> voices_;
    std::vector<VoiceId> owner_ = std::vector<VoiceId>(kChannels, 0);  // the voice last started on each channel
    bool warned_full_ = false;
};

}  // namespace hd::desktop
