/*
 * Makes audio clips from samples, WAV files or JSON recipes, all ending in from_samples so that
 * duration and sample count agree. The loader registered with the asset library picks the file;
 * load_wav converts the recording to the clip rate, while load_recipe reads a kept rendering or
 * synthesizes one and keeps it. Failures leave a reason in why and return null.
 */
#include "audio_clip.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "audio_system.h"
#include "sound_cache.h"
#include "synth.h"
#include "wav.h"

namespace hd {

std::unique_ptr<AudioClip> AudioClip::from_samples(std::string name, std::vector<float> samples) {
    auto c = std::make_unique<AudioClip>();
    c->name = std::move(name);
    // Divided as double because float cannot hold each whole number above 16777216, which is about
    // 380 seconds of samples.
    c->duration = float(double(samples.size()) / kRate);
    c->samples = std::move(samples);
    return c;
}

std::unique_ptr<AudioClip> AudioClip::silence(std::string name, float seconds) {
    // The added half rounds to the nearest sample: 0.5 seconds gives 22050.5, cut to 22050. Zero
    // or negative lengths give an empty clip.
    return from_samples(std::move(name), std::vector<float>(size_t(seconds > 0 ? seconds * kRate + 0.5f : 0), 0.0f));
}

// Each output sample lies between two input samples. Four samples at 22050 Hz give step 0.5 and n
// 8; output 3 falls at x 1.5, halfway between inputs 1 and 2.
std::vector<float> resample_to_clip_rate(const std::vector<float>& in, int rate) {
    if (rate == AudioClip::kRate || in.empty() || rate <= 0) return in;
    const double step = double(rate) / AudioClip::kRate;
    const size_t n = size_t(double(in.size()) / step);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        double x = double(i) * step;
        size_t a = size_t(x);
        // The last input sample has no right neighbour and is paired with itself. In the example
        // above, output 7 falls at x 3.5 and repeats input 3.
        size_t b = a + 1 < in.size() ? a + 1 : a;
        float u = float(x - double(a));
        out[i] = in[a] + (in[b] - in[a]) * u;
    }
    return out;
}

namespace {

// why must not be null here or in load_recipe; AssetLibrary::get passes a string of its own even
// when its caller gave none.
std::unique_ptr<AudioClip> load_wav(const std::filesystem::path& path, const std::string& name,
                                    const std::string& shown, std::string* why) {
    WavData wav;
    std::string reason;
    if (!read_wav_file(path, wav, reason)) {
        *why = shown + ": " + reason;
        return nullptr;
    }
    // Resampling comes before from_samples, which computes the duration at kRate whatever rate the
    // file had.
    auto clip = AudioClip::from_samples(name, resample_to_clip_rate(wav.samples, wav.sample_rate));
    clip->file = path;
    return clip;
}

std::unique_ptr<AudioClip> load_recipe(const AssetLibrary& lib, const std::filesystem::path& path,
                                       const std::string& name, const std::string& shown, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<float> samples;
    // Rendering the music takes a good part of a start; a kept rendering of the same recipe is read instead.
    const bool cached = !lib.cache_dir().empty();
    const SoundCache cache(lib.cache_dir() / "sounds");
    // With exceptions turned off, bad input comes back as a discarded value. A file that cannot be
    // opened leaves text empty and ends here too.
    nlohmann::json recipe = nlohmann::json::parse(text, nullptr, false);
    if (recipe.is_discarded()) {
        *why = shown + ": not valid JSON";
        return nullptr;
    }
    // What the recipe makes is known before the kept file is read, so a file that claims more is not believed.
    std::size_t count = 0;
    std::string reason;
    if (!planned_samples(recipe, count, &reason, AudioClip::kRate)) {
        *why = shown + ": " + reason;
        return nullptr;
    }
    // Without a cache folder the short circuit skips the read, and the test below skips the write.
    // Otherwise the recipe's text and expected sample count go along with the name, as the name
    // alone would not tell an edited recipe from the old one.
    if (!cached || !cache.read(name, text, count, samples)) {
        if (!synthesize(recipe, samples, &reason, AudioClip::kRate)) {
            *why = shown + ": " + reason;
            return nullptr;
        }
        if (cached) cache.write(name, text, samples);
    }
    auto clip = AudioClip::from_samples(name, std::move(samples));
    clip->file = path;
    return clip;
}

}  // namespace

// A recorded sound (NAME.wav) wins over a recipe (NAME.sound.json) of the same name.
void add_audio_loaders(AssetLibrary& lib) {
    lib.add_loader<AudioClip>(
        [](AssetLibrary& l, const std::string& name, std::string* why) -> std::unique_ptr<AudioClip> {
            const auto dir = l.root() / "audio";
            if (std::filesystem::exists(dir / (name + ".wav")))
                return load_wav(dir / (name + ".wav"), name, "audio/" + name + ".wav", why);
            if (std::filesystem::exists(dir / (name + ".sound.json")))
                return load_recipe(l, dir / (name + ".sound.json"), name, "audio/" + name + ".sound.json", why);
            *why = "no audio clip \"" + name + "\" (neither audio/" + name + ".wav nor audio/" + name +
                   ".sound.json is there)";
            return nullptr;
        });
}

}  // namespace hd
