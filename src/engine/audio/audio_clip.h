#pragma once
// A sound: mono float samples at 44100 Hz, loaded by name from assets/audio/ (NAME.wav, or a
// recipe NAME.sound.json rendered on first use, see synth.h) or made in
// code and handed to the asset library with AssetLibrary::add.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"

namespace hd {

class AudioClip : public Asset {
public:
    static constexpr int kRate = 44100;

    float duration = 0;          // seconds
    std::vector<float> samples;  // mono, kRate a second, in [-1, 1]
    std::filesystem::path file;  // the file it was read from; empty for clips made in code

    static std::unique_ptr<AudioClip> from_samples(std::string name, std::vector<float> samples);
    static std::unique_ptr<AudioClip> silence(std::string name, float seconds);
};

// Linear resampling from `rate` to the clip rate.
std::vector<float> resample_to_clip_rate(const std::vector<float>& in, int rate);

}  // namespace hd
