/*
 * Turns a JSON recipe into mono samples. First read_voices checks the recipe and flattens its
 * voices, repeats and tracks into one list; render then mixes each entry into a shared buffer that
 * grows as needed, and synthesize cuts or pads the sum and scales it to the wanted peak.
 * planned_samples reads the same list but only works out the length, so its arithmetic must stay
 * in step with render and synthesize. A single noise state runs through the voices in list order,
 * so reordering them changes how noise sounds.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

namespace hd {

namespace {

using json = nlohmann::json;
constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Times are in seconds and frequencies in Hz. A negative `to` means no glide, and 0 in vib_rate or
// lowpass switches that stage off.
struct Voice {
    Wave wave = Wave::Sine;
    double at = 0, dur = 0.2, freq = 440, to = -1;
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05, volume = 0.5;
    double vib_rate = 0, vib_depth = 0, lowpass = 0;
};

bool parse_wave(const std::string& s, Wave& w) {
    if (s == "sine") w = Wave::Sine;
    else if (s == "square") w = Wave::Square;
    else if (s == "saw") w = Wave::Saw;
    else if (s == "triangle") w = Wave::Triangle;
    else if (s == "noise") w = Wave::Noise;
    else return false;
    return true;
}

// A value of the wrong type gives the default just as a missing key does, with no error: "dur":
// "long" reads as the default length.
double num(const json& j, const char* key, double def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : def;
}

// Fields such as sustain keep what v held on entry when the JSON leaves them out; read_track
// relies on this for its own default. `why` may be null.
bool read_voice(const json& j, Voice& v, const std::string& where, std::string* why) {
    if (!j.is_object()) {
        if (why) *why = where + ": expected an object";
        return false;
    }
    if (j.contains("wave") && (!j["wave"].is_string() || !parse_wave(j["wave"].get<std::string>(), v.wave))) {
        if (why) *why = where + "/wave: expected sine, square, saw, triangle or noise";
        return false;
    }
    v.at = num(j, "at", v.at);
    v.dur = num(j, "dur", v.dur);
    v.freq = num(j, "freq", v.freq);
    v.to = num(j, "to", -1);
    v.attack = num(j, "attack", v.attack);
    v.decay = num(j, "decay", v.decay);
    v.sustain = num(j, "sustain", v.sustain);
    v.release = num(j, "release", v.release);
    v.volume = num(j, "volume", v.volume);
    v.lowpass = num(j, "lowpass", 0);
    if (j.contains("vibrato")) {
        const json& vb = j["vibrato"];
        if (!vb.is_array() || vb.size() != 2 || !vb[0].is_number() || !vb[1].is_number()) {
            if (why) *why = where + "/vibrato: expected [rate, depth]";
            return false;
        }
        v.vib_rate = vb[0].get<double>();
        v.vib_depth = vb[1].get<double>();
    }
    // render divides by dur when gliding, so it must be above 0.
    if (v.dur <= 0 || v.dur > 600 || v.at < 0 || v.freq < 0) {
        if (why) *why = where + ": needs at >= 0, 0 < dur <= 600 and freq >= 0";
        return false;
    }
    return true;
}

// Gain at t seconds into the voice: a linear rise to 1, a linear fall to sustain, a hold, then a
// linear fade once dur has passed. With attack 0.005, decay 0.05 and sustain 0.7, t = 0.03 is
// halfway through the decay and gives 1 - 0.3 * 0.5 = 0.85. A stage of length 0 is skipped by its
// comparison, so it never divides by zero.
double envelope(const Voice& v, double t) {
    if (t < 0) return 0;
    if (t < v.attack) return t / v.attack;
    double after = t - v.attack;
    double level = after < v.decay ? 1.0 - (1.0 - v.sustain) * (after / v.decay) : v.sustain;
    if (t > v.dur) {
        double r = t - v.dur;
        if (r >= v.release) return 0;
        return level * (1.0 - r / v.release);
    }
    return level;
}

void render(const Voice& v, std::vector<float>& out, int rate, uint32_t& noise) {
    size_t start = size_t(v.at * rate);
    // The release sounds after dur, so it needs room too: 0.2 s plus 0.05 s at 44100 Hz takes
    // 11025 samples.
    size_t n = size_t((v.dur + v.release) * rate);
    if (out.size() < start + n) out.resize(start + n, 0.f);
    double phase = 0, lp = 0;
    // Coefficient of a one-pole low-pass filter. At 1 the filter passes the wave through
    // unchanged.
    double alpha = v.lowpass > 0 ? 1.0 - std::exp(-kTau * v.lowpass / rate) : 1.0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double f = v.freq;
        if (v.to >= 0) {
            double k = std::min(1.0, t / v.dur);
            // Glides by equal ratios, so the pitch moves evenly: 880 to 440 passes about 622 Hz
            // halfway. A ratio needs both ends above 0, so a glide to or from 0 Hz is a straight
            // line instead.
            f = (v.freq > 0 && v.to > 0) ? v.freq * std::pow(v.to / v.freq, k) : v.freq + (v.to - v.freq) * k;
        }
        if (v.vib_rate > 0) f *= 1.0 + v.vib_depth * std::sin(kTau * v.vib_rate * t);
        // The phase is summed step by step, not taken as f * t, so the wave has no jumps while a
        // glide or vibrato changes f. The next line keeps it in [0, 1), which the wave shapes
        // below expect.
        phase += f / rate;
        phase -= std::floor(phase);
        double s;
        switch (v.wave) {
            case Wave::Sine: s = std::sin(kTau * phase); break;
            case Wave::Square: s = phase < 0.5 ? 0.6 : -0.6; break;
            case Wave::Saw: s = (2.0 * phase - 1.0) * 0.7; break;
            case Wave::Triangle: s = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
            case Wave::Noise:
            default:
                // Relies on unsigned arithmetic wrapping at 32 bits. The top 24 bits of the new
                // state are then spread over [-1, 1).
                noise = noise * 1664525u + 1013904223u;
                s = double(noise >> 8) / double(1u << 24) * 2.0 - 1.0;
                break;
        }
        lp += alpha * (s - lp);
        // Adds rather than assigns, so overlapping voices mix; the sum may pass 1 until synthesize
        // scales it.
        out[start + i] += float(lp * envelope(v, t) * v.volume);
    }
}

// Reads the track as a template voice and copies it for each note. `beat` is in seconds: at 0.5,
// "C4:1 E4+G4:2 R:1 C5" starts C4 at 0, E4 and G4 together at 0.5, and C5 at 2.0, all later by the
// track's own `at`.
bool read_track(const json& tr, double beat, std::vector<Voice>& voices, const std::string& where, std::string* why) {
    Voice base;
    base.sustain = 0.8;
    if (!read_voice(tr, base, where, why)) return false;
    if (!tr.contains("notes") || !tr["notes"].is_string()) {
        if (why) *why = where + "/notes: expected a note list";
        return false;
    }
    std::istringstream in(tr["notes"].get<std::string>());
    std::string tok;
    double at = num(tr, "at", 0);
    double shift = num(tr, "transpose", 0);
    while (in >> tok) {
        auto colon = tok.find(':');
        double beats = 1;
        std::string notes = tok.substr(0, colon);
        if (colon != std::string::npos) {
            try {
                beats = std::stod(tok.substr(colon + 1));
            } catch (...) { beats = -1; }
            // A length that cannot be parsed was set to -1 above, so it fails here together with
            // zero and negative ones.
            if (beats <= 0) {
                if (why) *why = where + "/notes: bad length in \"" + tok + "\"";
                return false;
            }
        }
        // A rest lays down no voice but still moves `at` on below.
        if (notes != "R") {
            std::stringstream chord(notes);
            std::string one;
            while (std::getline(chord, one, '+')) {
                double hz;
                if (!note_frequency(one, hz)) {
                    if (why) *why = where + "/notes: bad note \"" + one + "\"";
                    return false;
                }
                Voice v = base;
                v.at = at;
                v.freq = hz * std::pow(2.0, shift / 12.0);
                // Notes hold their pitch, even when the track gives an end frequency.
                v.to = -1;
                // By default a note sounds for 0.9 of its slot, before its release. The floor of
                // 0.01 s keeps dur positive when the gate is 0.
                v.dur = std::max(0.01, beats * beat * num(tr, "gate", 0.9));
                voices.push_back(v);
            }
        }
        at += beats * beat;
    }
    return true;
}

}  // namespace

// Takes a capital letter, an optional # or b, then an octave in digits. "A4" is (4 + 1) * 12 + 9 =
// 69, the 440 Hz reference, and each step from there is a twelfth of an octave. A flat may cross
// the octave line: "Cb4" gives 59, the same as "B3".
bool note_frequency(const std::string& note, double& hz) {
    if (note.size() < 2) return false;
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char l = note[0];
    if (l < 'A' || l > 'G') return false;
    int semi = semis[l - 'A'];
    size_t i = 1;
    if (note[i] == '#') {
        ++semi;
        ++i;
    } else if (note[i] == 'b') {
        --semi;
        ++i;
    }
    if (i >= note.size()) return false;
    int octave = 0;
    for (; i < note.size(); ++i) {
        if (note[i] < '0' || note[i] > '9') return false;
        octave = octave * 10 + (note[i] - '0');
    }
    int midi = (octave + 1) * 12 + semi;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

namespace {

// The voices of a recipe, each repeat its own, in the order they are laid down.
bool read_voices(const json& recipe, std::vector<Voice>& voices, std::string* why) {
    if (!recipe.is_object()) {
        if (why) *why = "a sound recipe is a JSON object";
        return false;
    }
    if (recipe.contains("voices")) {
        const json& vs = recipe["voices"];
        if (!vs.is_array()) {
            if (why) *why = "/voices: expected a list";
            return false;
        }
        for (size_t i = 0; i < vs.size(); ++i) {
            Voice v;
            std::string where = "/voices/" + std::to_string(i);
            if (!read_voice(vs[i], v, where, why)) return false;
            int count = 1;
            double every = 0;
            if (vs[i].contains("repeat")) {
                const json& r = vs[i]["repeat"];
                count = int(num(r, "count", 1));
                // Without a spacing, each repeat starts where the last one's dur ends, so its
                // release overlaps the next.
                every = num(r, "every", v.dur);
                if (count < 1 || count > 1000 || every < 0) {
                    if (why) *why = where + "/repeat: bad count or spacing";
                    return false;
                }
            }
            for (int k = 0; k < count; ++k) {
                Voice c = v;
                c.at = v.at + k * every;
                voices.push_back(c);
            }
        }
    }
    if (recipe.contains("tracks")) {
        const json& ts = recipe["tracks"];
        double tempo = num(recipe, "tempo", 100);
        if (!ts.is_array() || tempo <= 0) {
            if (why) *why = "/tracks: expected a list and a positive tempo";
            return false;
        }
        for (size_t i = 0; i < ts.size(); ++i)
            if (!read_track(ts[i], 60.0 / tempo, voices, "/tracks/" + std::to_string(i), why)) return false;
    }
    if (voices.empty()) {
        if (why) *why = "the recipe has no voices or tracks";
        return false;
    }
    return true;
}

}  // namespace

// Takes the latest end over the voices, counted in samples just as render does. A positive length
// replaces it, matching the cut or pad in synthesize: 1.5 s at 44100 Hz is 66150.
bool planned_samples(const json& recipe, std::size_t& count, std::string* why, int rate) {
    std::vector<Voice> voices;
    if (!read_voices(recipe, voices, why)) return false;
    count = 0;
    for (const Voice& v : voices) count = std::max(count, size_t(v.at * rate) + size_t((v.dur + v.release) * rate));
    double length = num(recipe, "length", 0);
    if (length > 0) count = size_t(length * rate);
    return true;
}

// `out` is emptied first, so a refused recipe leaves no old samples in it.
bool synthesize(const json& recipe, std::vector<float>& out, std::string* why, int rate) {
    out.clear();
    std::vector<Voice> voices;
    if (!read_voices(recipe, voices, why)) return false;
    // A fixed start makes each run give the same noise, while carrying the state on lets two noise
    // voices in one recipe differ.
    uint32_t noise = 0x2545F491u;
    for (auto& v : voices) render(v, out, rate, noise);
    double length = num(recipe, "length", 0);
    if (length > 0) out.resize(size_t(length * rate), 0.f);  // loops end exactly on the bar
    // Normalised to the recipe's peak level, so clips sit at predictable loudness and never clip.
    double gain = std::clamp(num(recipe, "gain", 0.8), 0.0, 1.0);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // A peak of 1.6 with gain 0.8 gives a scale of 0.5; quiet mixes are raised the same way.
    // Silence has no peak to divide by, so it stays at 0.
    float scale = peak > 0 ? float(gain) / peak : 0.0f;
    for (float& s : out) s *= scale;
    return true;
}

}  // namespace hd
