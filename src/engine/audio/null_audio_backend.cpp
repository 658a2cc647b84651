/*
 * Plays nothing: live voices sit in a map keyed by id, and starts go to a separate list. Play
 * writes to both, while volume, pause and stop touch only the map, so the list still holds voices
 * that have ended.
 */
#include "null_audio_backend.h"

#include "audio_clip.h"

namespace hd {

NullAudioBackend::NullAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

void NullAudioBackend::play(VoiceId id, const AudioClip& clip, float volume, bool loop, bool one_shot) {
    live_[id] = Live{clip.name, volume, false};
    // The listener level is multiplied in here, so later changes to it leave the record alone;
    // with no clock the time is 0.
    started_.push_back({id, clip.name, volume * listener_, clock_ ? clock_() : 0.0, one_shot, loop});
}

void NullAudioBackend::set_volume(VoiceId id, float volume) {
    if (auto it = live_.find(id); it != live_.end()) it->second.volume = volume;
}

void NullAudioBackend::set_paused(VoiceId id, bool paused) {
    if (auto it = live_.find(id); it != live_.end()) it->second.paused = paused;
}

void NullAudioBackend::stop(VoiceId id) { live_.erase(id); }

std::vector<VoiceId> NullAudioBackend::sounding() const {
    std::vector<VoiceId> out;
    for (auto& [id, v] : live_)
        if (!v.paused) out.push_back(id);
    return out;
}

float NullAudioBackend::effective_volume(VoiceId id) const {
    auto it = live_.find(id);
    return it == live_.end() ? 0.0f : it->second.volume * listener_;
}

}  // namespace hd
