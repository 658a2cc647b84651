/*
 * Controls the sounds of one source through the engine's audio system, which holds the voices. The
 * source remembers just the id of its own clip's voice; one-shots are found by their source
 * pointer, which is how stop and pause reach them. Enabling may start the clip, and disabling
 * stops all of it.
 */
#include "audio_source.h"

#include "audio_clip.h"
#include "audio_system.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace hd {

AudioSource::AudioSource() {
    // Without a running engine system_ stays null, and the playback methods do nothing.
    if (Engine* e = Engine::current()) system_ = &e->audio();
}

AudioSource::~AudioSource() {
    // Voices hold a pointer to this source and read its volume, so they must be gone before it is.
    if (system_) system_->stop_all(*this);
}

void AudioSource::play() {
    if (!system_ || !clip) return;
    if (!is_active_and_enabled()) {
        Log::warning("AudioSource on " + (object() ? object()->path() : std::string("?")) +
                     " cannot play while it is disabled");
        return;
    }
    // Stops the clip's earlier voice but leaves one-shots sounding. An id of 0 or of a voice that
    // has already ended is ignored.
    system_->stop(voice_);
    voice_ = system_->start(*this, *clip, 1.0f, loop, false);
}

void AudioSource::stop() {
    if (system_) system_->stop_all(*this);
    voice_ = 0;
}

void AudioSource::pause() {
    if (system_) system_->set_paused(*this, true);
}

void AudioSource::unpause() {
    if (system_ && is_active_and_enabled()) system_->set_paused(*this, false);
}

// voice_ is not cleared when a clip runs out, so the id has to be looked up among the live voices.
bool AudioSource::is_playing() const { return system_ && system_->is_live(voice_) && !system_->is_paused(voice_); }

void AudioSource::play_one_shot(AudioClip* c, float volume_scale) {
    if (!system_) return;
    if (!c) {
        Log::warning("AudioSource on " + (object() ? object()->path() : std::string("?")) +
                     ": PlayOneShot without a clip");
        return;
    }
    if (!is_active_and_enabled()) return;  // silent, as a disabled source is
    // The id is dropped, so one-shots overlap freely and do not affect is_playing.
    system_->start(*this, *c, volume_scale, false, true);
}

void AudioSource::OnEnable() {
    if (play_on_awake && clip) play();
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::describe(Describe<AudioSource>& d) {
    d.base<Component>();
    d.field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).field("loop", &AudioSource::loop);
    d.field("playOnAwake", &AudioSource::play_on_awake).field("mute", &AudioSource::mute);
    // Read-only: the setter refuses any value.
    d.property(
        "isPlaying", [](AudioSource& s) { return Value::of(s.is_playing()); },
        [](AudioSource&, const Value&) { return false; });
    d.op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unpause);
}

}  // namespace hd
