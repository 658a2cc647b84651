/*
 * Plays a clip onto scene objects in two stages. bind_tracks resolves paths and components once,
 * and apply_pose then samples the bound tracks at a given time without searching again. For a soft
 * change of clips, pose_now records the pose before the new clip takes over; on each later frame
 * apply_pose writes the new clip's pose and blend_from pulls it back towards the recorded one.
 * That order matters, because blend_from reads its target from the transforms themselves.
 */
#include "pose.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/transform.h"

namespace hd {

// The result keeps the order of the clip's tracks, so if two tracks set the same property, the
// later one wins in apply_pose.
std::vector<TrackBinding> bind_tracks(const AnimationClip& clip, Object* root, const std::string& where) {
    std::vector<TrackBinding> out;
    out.reserve(clip.tracks.size());
    for (const AnimationTrack& t : clip.tracks) {
        Transform* tr = t.path.empty() ? root->transform() : root->transform()->find(t.path);
        if (!tr) {
            Log::warning(where + ": clip \"" + clip.name + "\" animates \"" + t.path + "\", which " + root->path() +
                         " does not have");
            continue;
        }
        TrackBinding b;
        // Points into clip.tracks, so the clip must outlive the bindings and its track list must
        // not be changed while they are in use.
        b.track = &t;
        b.object = tr->object();
        if (t.property == TrackProperty::Field) {
            Component* c = tr->object()->get_component(t.type);
            if (!c) {
                Log::warning(where + ": clip \"" + clip.name + "\" animates " + t.field_name + ", but " +
                             tr->object()->path() + " has no " + t.type->name);
                continue;
            }
            b.component = c;
            // The field may belong to a base type of the component; its setter needs the address
            // of that part, worked out once here.
            b.self = Registry::self_of(c, t.field->owner);
        }
        out.push_back(std::move(b));
    }
    return out;
}

void apply_pose(const std::vector<TrackBinding>& bindings, float t) {
    for (const TrackBinding& b : bindings) {
        Object* o = b.object.get();
        // The Ref gives null once the object is destroyed, and the other bindings carry on.
        if (!o) continue;
        const AnimationTrack& tr = *b.track;
        switch (tr.property) {
            case TrackProperty::Position: o->transform()->set_local_position(sample_keys(tr.vec3_keys, t)); break;
            case TrackProperty::Rotation: o->transform()->set_local_rotation(sample_keys(tr.rot_keys, t)); break;
            case TrackProperty::Scale: o->transform()->set_local_scale(sample_keys(tr.vec3_keys, t)); break;
            case TrackProperty::Active: o->set_active(sample_keys(tr.bool_keys, t)); break;
            case TrackProperty::Field:
                // self is a raw pointer that does not notice destruction, so the component's Ref
                // has to be tested before it is used. The object can outlive its component.
                if (b.component) tr.field->set(b.self, Value::of(double(sample_keys(tr.float_keys, t))));
                break;
        }
    }
}

// Call this before the next clip's first apply_pose, which would overwrite the values to be kept.
// Just the member that matches the property is filled in; the other stays at its default.
std::vector<HeldPose> pose_now(const std::vector<TrackBinding>& bindings) {
    std::vector<HeldPose> out;
    for (const TrackBinding& b : bindings) {
        Object* o = b.object.get();
        if (!o) continue;
        const Transform* t = o->transform();
        switch (b.track->property) {
            case TrackProperty::Position:
                out.push_back({b.object, TrackProperty::Position, t->local_position(), {}});
                break;
            case TrackProperty::Rotation:
                out.push_back({b.object, TrackProperty::Rotation, {}, t->local_rotation()});
                break;
            case TrackProperty::Scale: out.push_back({b.object, TrackProperty::Scale, t->local_scale(), {}}); break;
            default: break;  // shown or not, and fields, change at once
        }
    }
    return out;
}

// Needs a fresh apply_pose before each call, since the result replaces the target. With x held at
// 2, the clip's x at 6 and w at 0.25, x becomes 3; a second call without a new pose would start
// from that 3 and give 2.25.
void blend_from(const std::vector<HeldPose>& held, float w) {
    for (const HeldPose& h : held) {
        Object* o = h.object.get();
        if (!o) continue;
        Transform* t = o->transform();
        switch (h.property) {
            case TrackProperty::Position: t->set_local_position(lerp(h.value, t->local_position(), w)); break;
            case TrackProperty::Rotation: t->set_local_rotation(Quat::slerp(h.turn, t->local_rotation(), w)); break;
            case TrackProperty::Scale: t->set_local_scale(lerp(h.value, t->local_scale(), w)); break;
            default: break;
        }
    }
}

}  // namespace hd
