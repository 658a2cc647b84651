#include "audio_source.h"

#include "audio_clip.h"
#include "audio_system.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace hd {

AudioSource::AudioSource() {
    if (Engine* e = Engine::current()) system_ = &e->audio();
}

AudioSource::~AudioSource() {
    if (system_) system_->stop_all(*this);
}

void AudioSource::Play() {
    if (!system_ || !clip) return;
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on " + (object() ? object()->path() : std::string("?")) + " cannot play while it is disabled");
        return;
    }
    system_->stop(voice_);
    voice_ = system_->start(*this, *clip, 1.0f, loop, false);
}

void AudioSource::Stop() {
    if (system_) system_->stop_all(*this);
    voice_ = 0;
}

void AudioSource::Pause() {
    if (system_) system_->set_paused(*this, true);
}

void AudioSource::UnPause() {
    if (system_ && isActiveAndEnabled()) system_->set_paused(*this, false);
}

bool AudioSource::isPlaying() const { return system_ && system_->is_live(voice_) && !system_->is_paused(voice_); }

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    if (!system_) return;
    if (!c) {
        Log::warning("AudioSource on " + (object() ? object()->path() : std::string("?")) + ": PlayOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) return;  // silent, as a disabled source is
    system_->start(*this, *c, volumeScale, false, true);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::describe(Describe<AudioSource>& d) {
    d.base<Component>();
    d.field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).field("loop", &AudioSource::loop);
    d.field("playOnAwake", &AudioSource::playOnAwake).field("mute", &AudioSource::mute);
    d.property("isPlaying", [](AudioSource& s) { return Value::of(s.isPlaying()); }, [](AudioSource&, const Value&) { return false; });
    d.op("Play", &AudioSource::Play).op("Stop", &AudioSource::Stop).op("Pause", &AudioSource::Pause).op("UnPause", &AudioSource::UnPause);
}

}  // namespace hd
