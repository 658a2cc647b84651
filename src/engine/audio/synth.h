#pragma once
// Sound recipes: our clips are made from small JSON descriptions rather than shipped recordings.
//
// { "gain": 0.8 (peak level), "length": 1.2 (cut or padded to),
//   "voices": [ { "wave": "sine|square|saw|triangle|noise", "at": 0, "dur": 0.3,
//                 "freq": 880, "to": 440, "attack": 0.01, "decay": 0.1, "sustain": 0.5,
//                 "release": 0.1, "volume": 0.5, "vibrato": [6, 0.02], "lowpass": 3000,
//                 "repeat": { "count": 3, "every": 0.25 } } ],
//   "tempo": 100,
//   "tracks": [ { "wave": "triangle", "volume": 0.3, "notes": "C4:1 E4+G4:1 R:2",
//                 "attack": 0.01, "release": 0.1, "lowpass": 2000 } ] }
// Voices are placed in seconds; tracks are note lists in beats at `tempo`.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hd {

constexpr int kSynthRate = 44100;
// Raise it whenever a recipe would render differently: kept renderings of the old one go stale.
constexpr int kSynthVersion = 1;

// Renders a recipe to mono samples in [-1, 1]. False with a reason for a bad recipe.
bool synthesize(const nlohmann::json& recipe, std::vector<float>& out, std::string* why, int rate = kSynthRate);

// How many samples `synthesize` makes of a recipe, found without rendering it. False with a
// reason for a bad recipe.
bool planned_samples(const nlohmann::json& recipe, std::size_t& count, std::string* why, int rate = kSynthRate);

// "A4" -> 440 Hz; "C#5", "Eb3". False for anything else.
bool note_frequency(const std::string& note, double& hz);

}  // namespace hd
