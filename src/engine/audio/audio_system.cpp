/*
 * Keeps the list of sounding voices and tells the backend what to do with them. start adds a
 * voice, the stop methods remove voices, and update ends those whose time is up and passes on
 * changed levels. Time comes from the engine's real clock and not from the backend, so voices end
 * alike with any backend. Volumes are sent when they differ from the last value sent.
 */
#include "audio_system.h"

#include <algorithm>

#include "audio_clip.h"
#include "audio_source.h"
#include "engine/engine.h"
#include "null_audio_backend.h"

namespace hd {

namespace {
float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
}  // namespace

AudioSystem::AudioSystem() {
    backend_ = std::make_unique<NullAudioBackend>([this] { return now(); });
}

AudioSystem::~AudioSystem() {
    for (auto& v : voices_) backend_->stop(v.id);
}

// Without an engine the clock stands at 0, so voices do not run out by themselves.
double AudioSystem::now() const {
    Engine* e = Engine::current();
    return e ? e->time.real_time : 0.0;
}

NullAudioBackend* AudioSystem::recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

// Mute wins over volume, and a negative one-shot factor counts as 0. start and update both use
// this, so a new voice and a playing one follow the same rule.
float AudioSystem::level(const Voice& v) const {
    return v.source->mute ? 0.0f : clamp01(v.source->volume) * std::max(0.0f, v.scale);
}

void AudioSystem::sync_listener() {
    const float l = clamp01(listener_volume);
    if (l == sent_listener_) return;
    sent_listener_ = l;
    backend_->set_listener_volume(l);
}

void AudioSystem::set_backend(std::unique_ptr<AudioBackend> b) {
    if (!b) return;
    // The old backend has to be silenced before it is replaced, as it is destroyed by the
    // assignment below.
    for (auto& v : voices_) backend_->stop(v.id);
    backend_ = std::move(b);
    // No clamped volume equals -1, so the sync below is certain to reach the new backend.
    sent_listener_ = -1;
    sync_listener();
    for (auto& v : voices_) {
        // Voices keep their ids, so those stored in sources stay valid. Pausing has to follow
        // play, since a backend ignores calls for a voice it does not know.
        backend_->play(v.id, *v.clip, v.sent_volume, v.loop, v.one_shot);
        if (v.paused) backend_->set_paused(v.id, true);
    }
}

// The voice keeps pointers to the source and the clip, not copies, so both must outlive it.
VoiceId AudioSystem::start(const AudioSource& s, const AudioClip& clip, float scale, bool loop, bool one_shot) {
    sync_listener();  // a volume set earlier in this frame already counts
    Voice v;
    v.id = next_id_++;
    v.source = &s;
    v.clip = &clip;
    v.scale = scale;
    v.loop = loop;
    v.one_shot = one_shot;
    v.started = now();
    v.sent_volume = level(v);
    voices_.push_back(v);
    backend_->play(v.id, clip, v.sent_volume, loop, one_shot);
    return v.id;
}

void AudioSystem::stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    backend_->stop(id);
    voices_.erase(it);
}

void AudioSystem::stop_all(const AudioSource& s) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source != &s) return false;
        backend_->stop(v.id);
        return true;
    });
}

void AudioSystem::set_paused(const AudioSource& s, bool paused) {
    const double t = now();
    for (auto& v : voices_) {
        // Skipping voices already in the wanted state keeps a second pause from moving paused_at,
        // which would lose the time already spent on hold.
        if (v.source != &s || v.paused == paused) continue;
        v.paused = paused;
        if (paused) v.paused_at = t;
        else v.paused_for += t - v.paused_at;
        backend_->set_paused(v.id, paused);
    }
}

bool AudioSystem::is_live(VoiceId id) const {
    // 0 stands for no voice and is ruled out before the search.
    return id && std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

bool AudioSystem::is_paused(VoiceId id) const {
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id && v.paused; });
}

int AudioSystem::voice_count(const AudioSource& s) const {
    return int(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &s; }));
}

void AudioSystem::update() {
    sync_listener();
    const double t = now();
    // Time on hold does not count. A 3 second clip started at 10, paused at 11 and resumed at 15
    // has paused_for 4, so it ends at 17. Looping and paused voices are kept whatever their age.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.loop || v.paused || t - v.started - v.paused_for < double(v.clip->duration)) return false;
        backend_->stop(v.id);
        return true;
    });
    // Runs after the removal, so a voice that has just ended gets no more volume calls.
    for (auto& v : voices_) {
        const float l = level(v);
        if (l == v.sent_volume) continue;
        v.sent_volume = l;
        backend_->set_volume(v.id, l);
    }
}

}  // namespace hd
