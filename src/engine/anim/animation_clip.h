#pragma once
// An animation clip: keyframed tracks on an object and its children, and timed events.
// Loaded by name from assets/anim/NAME.json or written inline in a scene (see clip_reader.h).
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/value.h"

namespace hd {

struct Field;
struct TypeInfo;

enum class TrackProperty { Position, Rotation, Scale, Active, Field };

template <class V>
struct Key {
    float time = 0;
    V value{};
};

struct AnimationTrack {
    std::string path;  // child path from the player's object; "" for the object itself
    TrackProperty property = TrackProperty::Position;
    const TypeInfo* type = nullptr;  // Field tracks: the component type and its field
    const Field* field = nullptr;
    std::string field_name;              // "Type.field", for messages
    std::vector<Key<Vec3>> vec3_keys;    // position, scale
    std::vector<Key<Quat>> rot_keys;     // rotation, read as Euler angles
    std::vector<Key<bool>> bool_keys;    // active: each key holds until the next
    std::vector<Key<float>> float_keys;  // fields

    float last_time() const;
};

struct AnimationEvent {
    float time = 0;
    std::string op;      // an operation of a component on the player's object
    Value arg;           // none, bool, int, float or string
    std::string object;  // object argument: "/Path" in the scene, or a child path of the player
    bool has_object = false;
};

class AnimationClip : public Asset {
public:
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order
};

// Values of keyed tracks at time t: linear between keys, held before the first and after the last.
Vec3 sample_keys(const std::vector<Key<Vec3>>& keys, float t);
Quat sample_keys(const std::vector<Key<Quat>>& keys, float t);
float sample_keys(const std::vector<Key<float>>& keys, float t);
bool sample_keys(const std::vector<Key<bool>>& keys, float t);  // the last key at or before t

}  // namespace hd
