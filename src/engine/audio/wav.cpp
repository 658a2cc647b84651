/*
 * Converts between RIFF/WAVE bytes and mono float samples. decode_wav walks the chunks in file
 * order and compares each size with the bytes left before it uses the body; read_format supplies
 * the channel count and rate, and the data chunk is then averaged down to one channel. The format
 * has to come before the data because the channel count sets the frame size. On failure `why`
 * holds the reason, and `out` may be partly filled.
 */
#include "wav.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace hd {

namespace {

// Put together byte by byte, so it reads little-endian numbers at any alignment on any machine.
// The caller must have checked that four bytes are there.
std::uint32_t u32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

constexpr std::uint16_t kPcm = 1, kExtensible = 0xFFFE;

bool read_format(const std::uint8_t* p, std::uint32_t size, WavData& out, std::string& why) {
    if (size < 16) {
        why = "its format chunk is too short";
        return false;
    }
    std::uint16_t tag = u16(p);
    // A chunk too short to hold a sub-format keeps the extensible code and is refused below.
    if (tag == kExtensible && size >= 40) tag = u16(p + 24);  // the sub-format's leading code
    if (tag != kPcm) {
        why = "only PCM sound is supported (format code " + std::to_string(tag) + ")";
        return false;
    }
    out.channels = u16(p + 2);
    out.sample_rate = int(u32(p + 4));
    const int bits = u16(p + 14);
    // decode_wav divides by the frame size, which no channels would make 0.
    if (out.channels < 1) {
        why = "it has no channels";
        return false;
    }
    if (out.sample_rate < 1) {
        why = "its sample rate is 0";
        return false;
    }
    if (bits != 16) {
        why = "only 16-bit PCM is supported (this file has " + std::to_string(bits) + "-bit samples)";
        return false;
    }
    return true;
}

}  // namespace

bool decode_wav(const std::vector<std::uint8_t>& bytes, WavData& out, std::string& why) {
    out = WavData{};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        why = "not a RIFF/WAVE file";
        return false;
    }
    bool have_format = false, have_data = false;
    size_t at = 12;
    // Goes on only while a whole 8-byte chunk header is left, and stops after the first data
    // chunk.
    while (at + 8 <= bytes.size() && !have_data) {
        const std::uint8_t* h = bytes.data() + at;
        const std::string id(reinterpret_cast<const char*>(h), 4);
        const std::uint32_t size = u32(h + 4);
        const size_t body = at + 8;
        // The loop condition means body is at most bytes.size(), so this subtraction cannot wrap.
        if (size > bytes.size() - body) {
            why = id == "data" ? "its sound data is cut short (" + std::to_string(bytes.size() - body) + " of " +
                                     std::to_string(size) + " bytes)"
                               : "its \"" + id + "\" chunk runs past the end of the file";
            return false;
        }
        if (id == "fmt ") {
            if (!read_format(bytes.data() + body, size, out, why)) return false;
            have_format = true;
        } else if (id == "data") {
            if (!have_format) {
                why = "its sound data comes before its format";
                return false;
            }
            const size_t frame = size_t(out.channels) * 2;
            // With stereo a frame is 4 bytes, so 10 bytes of data give 2 frames.
            const size_t frames = size / frame;  // a torn last frame is dropped
            out.samples.resize(frames);
            const std::uint8_t* s = bytes.data() + body;
            for (size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < out.channels; ++c)
                    sum += float(std::int16_t(u16(s + f * frame + size_t(c) * 2))) / 32768.0f;
                // Left 16384 and right 0 become 0.5 and 0, stored as 0.25.
                out.samples[f] = sum / float(out.channels);
            }
            have_data = true;
        }
        // The padding byte is not counted in size: a 5-byte chunk moves on by 8 + 6.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!have_format) {
        why = "it has no format chunk";
        return false;
    }
    if (!have_data) {
        why = "it has no sound data";
        return false;
    }
    return true;
}

bool read_wav_file(const std::filesystem::path& path, WavData& out, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode_wav(bytes, out, why);
}

std::vector<std::uint8_t> encode_wav(const std::vector<float>& mono, int sample_rate) {
    std::vector<std::uint8_t> b;
    const std::uint32_t data = std::uint32_t(mono.size() * 2);
    b.reserve(44 + data);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes of the 44-byte header: one sample gives data 2,
    // this field 38 and a file of 46 bytes.
    put32(b, 36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, kPcm);
    put16(b, 1);
    put32(b, std::uint32_t(sample_rate));
    // Bytes per second, then bytes per frame and bits per sample; all three follow from one 16-bit
    // channel.
    put32(b, std::uint32_t(sample_rate) * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, data);
    for (float x : mono) {
        // Clamped because converting a float outside the 16-bit range is undefined. Full scale is
        // written as 32767 but read back over 32768, so 1.0 returns slightly lower.
        float c = x < -1 ? -1 : x > 1 ? 1 : x;
        put16(b, std::uint16_t(std::int16_t(c * 32767.0f)));
    }
    return b;
}

}  // namespace hd
