#pragma once
// Reads an animation clip from JSON, the same in a clip file (assets/anim/NAME.json) and inline
// in a scene's clip list:
//
// { "name": "Door_Open",           inline clips; a clip file is named by its file
//   "length": 1.5,                 optional: defaults to the last key or event
//   "loop": false,
//   "tracks": [ { "path": "Arm/Hand", "property": "position", "keys": [[0, [0,0,0]], [1.5, [0,1,0]]] },
//               { "path": "",     "property": "rotation", "keys": [[0, [0,0,0]], [1, [0,90,0]]] },
//               { "path": "Lamp", "property": "active",   "keys": [[0, false], [0.5, true]] },
//               { "path": "Lamp", "property": "Light.intensity", "keys": [[0, 0], [1, 2.5]] } ],
//   "events": [ { "time": 0.5, "call": "Ping" },
//               { "time": 1.0, "call": "SetNote", "arg": "done" },
//               { "time": 1.0, "call": "Object_on", "object": "/Level/Box" } ] }
//
// Properties: position, rotation (local Euler angles, turned the short way), scale, active (step
// keys) and "Type.field", a numeric field of a component on that child. Keys are [time, value]
// in time order. A bad entry is reported and skipped; the rest of the clip stays usable.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hd {

class AnimationClip;

using ClipErrorSink = std::function<void(const std::string& json_path, const std::string& message)>;

// Fills `clip` from `j`; problems go to `error` with their JSON path below `jp`.
void read_clip(const nlohmann::json& j, AnimationClip& clip, const std::string& jp, const ClipErrorSink& error);

}  // namespace hd
