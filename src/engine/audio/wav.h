#pragma once
// WAV files of 16-bit PCM, the one sound format the game ships (RIFF/WAVE, any rate, mono or stereo).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hd {

struct WavData {
    int sample_rate = 0;
    int channels = 0;
    std::vector<float> samples;  // mono (channels averaged), in [-1, 1]
};

// False, with the reason, for anything but a sound WAV file of 16-bit PCM.
bool decode_wav(const std::vector<std::uint8_t>& bytes, WavData& out, std::string& why);
bool read_wav_file(const std::filesystem::path& path, WavData& out, std::string& why);

// Mono 16-bit PCM, for tools and tests.
std::vector<std::uint8_t> encode_wav(const std::vector<float>& mono, int sample_rate);

}  // namespace hd
