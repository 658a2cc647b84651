#include "mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace hd::desktop {

namespace {
// Asking the sound library on a machine with no sound at all makes ALSA print a page of errors;
// look first for a sound server or a sound card.
bool any_sound_device() {
#ifdef __EMSCRIPTEN__
    return true;  // the browser's Web Audio, running from the player's first gesture
#endif
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ec;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path r = run;
        if (std::filesystem::exists(r / "pulse" / "native", ec) || std::filesystem::exists(r / "pipewire-0", ec))
            return true;
    }
    for (auto& e : std::filesystem::directory_iterator("/dev/snd", ec))
        if (e.path().filename().string().rfind("pcm", 0) == 0) return true;
    return false;
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::string* why) {
    if (!any_sound_device()) {
        if (why) *why = "no sound server and no sound card";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        if (why) *why = Mix_GetError();
        // Each failure undoes the steps that had succeeded, so a null result leaves no audio
        // started.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto m = std::unique_ptr<MixerAudio>(new MixerAudio());
    Uint16 format = 0;
    // The device may run at another rate or channel count than asked for, and chunk_for converts
    // to what is read back here.
    Mix_QuerySpec(&m->rate_, &format, &m->device_channels_);
    Mix_AllocateChannels(kChannels);
    return m;
}

MixerAudio::~MixerAudio() {
    // Playback stops before the chunks are freed. The sample buffers go last, with the members,
    // after the mixer has closed.
    Mix_HaltChannel(-1);
    for (auto& [_, c] : clips_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk_for(const AudioClip& clip) {
    auto it = clips_.find(&clip);
    if (it != clips_.end()) return it->second.chunk;
    // Mono float at the clip rate to interleaved 16-bit at the device's rate and channel count.
    Converted c;
    const double step = double(AudioClip::kRate) / double(rate_);
    const size_t frames = clip.samples.empty() ? 0 : size_t(double(clip.samples.size()) / step);
    c.samples.resize(std::max<size_t>(frames, 1) * size_t(device_channels_));
    for (size_t f = 0; f < frames; ++f) {
        double pos = double(f) * step;
        size_t i = size_t(pos);
        float a = clip.samples[i], b = i + 1 < clip.samples.size() ? clip.samples[i + 1] : a;
        float s = std::clamp(a + (b - a) * float(pos - double(i)), -1.f, 1.f);
        for (int ch = 0; ch < device_channels_; ++ch)
            c.samples[f * size_t(device_channels_) + size_t(ch)] = short(std::lround(s * 32767));
    }
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()), Uint32(c.samples.size() * sizeof(short)));
    Mix_Chunk* chunk = c.chunk;
    clips_.emplace(&clip, std::move(c));  // the vector's buffer moves with it, unchanged
    return chunk;
}

void MixerAudio::apply_volume(const Playing& p) {
    if (p.channel < 0) return;
    // Volume 0.5 with the listener at 0.5 gives 0.25 of the mixer's 128 steps, 32.
    Mix_Volume(p.channel, int(std::lround(std::clamp(p.volume * listener_, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void MixerAudio::play(VoiceId id, const AudioClip& clip, float volume, bool loop, bool) {
    Mix_Chunk* chunk = chunk_for(clip);
    if (!chunk) return;
    int ch = -1;
    for (int c = 0; c < kChannels; ++c)
        if (!Mix_Playing(c) && !Mix_Paused(c)) {
            ch = c;
            break;
        }
    if (ch < 0) {
        if (!warned_full_)
            Log::warning("Sound: all " + std::to_string(kChannels) + " channels busy; \"" + clip.name +
                         "\" not played");
        warned_full_ = true;
        return;
    }
    Playing p{ch, volume};
    owner_[size_t(ch)] = id;
    apply_volume(p);  // before it starts, so the first samples are at the right level
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        owner_[size_t(ch)] = 0;
        return;
    }
    voices_[id] = p;
}

void MixerAudio::set_volume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Kept even when the voice no longer owns its channel; only the mixer call depends on that.
    it->second.volume = volume;
    if (owns(id, it->second.channel)) apply_volume(it->second);
}

void MixerAudio::set_paused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !owns(id, it->second.channel)) return;
    if (paused) Mix_Pause(it->second.channel);
    else Mix_Resume(it->second.channel);
}

void MixerAudio::stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // A finished voice's channel may have gone to a newer voice: leave that one playing.
    if (owns(id, it->second.channel)) {
        Mix_HaltChannel(it->second.channel);
        owner_[size_t(it->second.channel)] = 0;
    }
    voices_.erase(it);
}

void MixerAudio::set_listener_volume(float volume) {
    listener_ = std::clamp(volume, 0.f, 1.f);
    // Levels are worked out afresh from each voice's own volume, so turning the listener to 0 and
    // back loses nothing.
    for (auto& [id, p] : voices_)
        if (owns(id, p.channel)) apply_volume(p);
}

}  // namespace hd::desktop
