// Collider volumes as Bullet shapes, and where they sit.
#include <algorithm>
#include <cmath>

#include "bullet_world.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace hd::physics_detail {

// Walks from the collider's transform up to, but not including, `frame`, applying each local
// scale, then rotation, then translation to the centre. A null `frame` walks to the root and gives
// a world pose. Bullet poses carry no scale, so it is returned separately for make_shape to bake
// into the dimensions.
Pose collider_pose(const Collider& c, const Transform* frame) {
    Pose out;
    out.pos = c.center;
    for (const Transform* t = c.transform(); t && t != frame; t = t->parent()) {
        out.pos = t->local_rotation() * Vec3::scale(t->local_scale(), out.pos) + t->local_position();
        out.rot = t->local_rotation() * out.rot;
        // Multiplied axis by axis, ignoring rotation between levels, so a skew from a turned child
        // under uneven scale is not reproduced.
        out.scale = Vec3::scale(t->local_scale(), out.scale);
    }
    // The walk stopped below the frame, so its scale is still owed: a centre 1 along x under scale
    // 2 sits at 2.
    if (frame) {
        Vec3 fs = frame->lossy_scale();
        out.pos = Vec3::scale(fs, out.pos);
        out.scale = Vec3::scale(fs, out.scale);
    }
    out.rot = out.rot.normalized();
    return out;
}

namespace {

// Bullet keeps a margin inside boxes; a thin box needs a thinner one.
constexpr float kMargin = 0.04f;
constexpr float kMinExtent = 1e-3f;

Vec3 abs3(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

std::unique_ptr<btCollisionShape> make_shape(const ColliderShape& s, Vec3 scale, const Collider& owner) {
    Vec3 k = abs3(scale);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vec3 h = Vec3::scale(abs3(s.size), k) * 0.5f;
            h = {std::max(h.x, kMinExtent), std::max(h.y, kMinExtent), std::max(h.z, kMinExtent)};
            auto box = std::make_unique<btBoxShape>(to_bt(h));
            // A half extent of 0.02 gets margin 0.01; from 0.08 up the full 0.04 applies.
            box->setMargin(std::min(kMargin, std::min({h.x, h.y, h.z}) * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 2, 3)
            // becomes 1.5.
            return std::make_unique<btSphereShape>(
                std::max(std::fabs(s.radius) * std::max({k.x, k.y, k.z}), kMinExtent));
        case ColliderShape::Kind::Capsule: {
            int axis = s.direction;
            if (axis < 0 || axis > 2) {
                Log::warning(owner.object()->path() + ": CapsuleCollider direction " + std::to_string(axis) +
                             " is not 0 (X), 1 (Y) or 2 (Z); using Y");
                axis = 1;
            }
            float along = axis == 0 ? k.x : axis == 1 ? k.y : k.z;
            float across = axis == 0 ? std::max(k.y, k.z) : axis == 1 ? std::max(k.x, k.z) : std::max(k.x, k.y);
            float r = std::max(std::fabs(s.radius) * across, kMinExtent);
            // Height includes both caps, while Bullet wants only the cylinder: height 2 with
            // radius 0.5 leaves 1, and height 0.5 leaves 0, a plain sphere.
            float body = std::max(std::fabs(s.height) * along - 2 * r, 0.0f);  // the part between the caps
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, body);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, body);
            return std::make_unique<btCapsuleShape>(r, body);
        }
    }
    // Reached only by a kind without a case above; callers still get a shape, never null.
    return std::make_unique<btSphereShape>(kMinExtent);
}

}  // namespace hd::physics_detail
