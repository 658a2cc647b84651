#pragma once
// Tracks of a clip tied to the objects and components they move, found when the clip starts.
#include <string>
#include <vector>

#include "animation_clip.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace hd {

class Object;
class Component;

struct TrackBinding {
    const AnimationTrack* track = nullptr;
    Ref<Object> object;
    Ref<Component> component;  // Field tracks
    void* self = nullptr;      // the component as the field's declaring type expects it
};

// Finds each track's target under `root`; a track without one is reported (with `where`) and left out.
std::vector<TrackBinding> bind_tracks(const AnimationClip& clip, Object* root, const std::string& where);

// Sets every bound property to its value at time t; targets destroyed since are skipped.
void apply_pose(const std::vector<TrackBinding>& bindings, float t);

// Where the places, turns and sizes a clip moves stand now: the pose a figure's next move takes
// over from.
struct HeldPose {
    Ref<Object> object;
    TrackProperty property;
    Vec3 value;
    Quat turn;
};
std::vector<HeldPose> pose_now(const std::vector<TrackBinding>& bindings);

// Each held property from where it stood towards where the clip has just put it, by w (0 to 1).
void blend_from(const std::vector<HeldPose>& held, float w);

}  // namespace hd
