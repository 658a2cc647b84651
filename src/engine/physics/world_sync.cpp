// Keeping Bullet in step with the scene: colliders built as they come and go, and transforms
// pushed in before each step.
#include "bullet_world.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace hd {

using namespace physics_detail;

namespace {

bool same_rotation(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Most colliders are the house's, and never move: their pose is worked out again only when a
// transform from theirs up changed since it last was.
bool pose_may_have_changed(const ColliderSlot& s) {
    if (s.chain.empty()) return true;
    for (std::uint32_t k : s.chain)
        if (ChangeStamps::stamp(k) > s.seen) return true;
    return false;
}

void pose_seen(ColliderSlot& s) {
    s.chain.clear();
    for (Transform* t = s.collider->transform(); t; t = t->parent()) s.chain.push_back(t->stamp_slot());
    s.seen = ChangeStamps::now();
}

}  // namespace

PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::find_body(const Collider* c) const {
    for (const Transform* t = c->transform(); t; t = t->parent())
        for (auto& comp : t->object()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->slot_) return rb->slot_;
    return nullptr;
}

void PhysicsWorld::Impl::sync_topology() {
    if (attach_dirty) {
        attach_dirty = false;
        for (auto& s : colliders) {
            BodySlot* b = find_body(s->collider);
            if (b == s->body) continue;
            unbuild_collider(*s);
            s->body = b;
            s->stale = true;
            topology_dirty = true;
        }
    }
    if (!topology_dirty) return;
    topology_dirty = false;
    for (auto& s : colliders)
        if (s->stale) build_collider(*s);
    for (auto& b : bodies)
        if (b->stale) build_body(*b);
}

void PhysicsWorld::Impl::unbuild_collider(ColliderSlot& s) {
    if (s.object) {
        world.removeCollisionObject(s.object.get());
        s.object.reset();
        s.shape.reset();
    }
    if (s.part >= 0 && s.body) {
        if (size_t(s.part) < s.body->parts.size()) s.body->parts[size_t(s.part)] = nullptr;
        s.body->stale = true;
        topology_dirty = true;
    }
    s.part = -1;
}

void PhysicsWorld::Impl::build_collider(ColliderSlot& s) {
    unbuild_collider(s);
    s.stale = false;
    const Collider& c = *s.collider;
    s.built_shape = c.shape();
    s.built_trigger = c.is_trigger;
    if (s.body && !c.is_trigger) {  // a part of its body's compound
        s.body->stale = true;
        return;
    }
    s.built_pose = collider_pose(c, nullptr);
    s.shape = make_shape(s.built_shape, s.built_pose.scale, c);
    s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    o.setWorldTransform(make_transform(s.built_pose.pos, s.built_pose.rot));
    o.setUserPointer(&s);
    o.setUserIndex(kColliderOwner);
    o.setFriction(kFriction);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    int group, mask;
    if (s.body) {  // a trigger riding on a body: it moves every step
        o.setActivationState(DISABLE_DEACTIVATION);
        group = kBodyTriggerGroup;
        mask = kAnyGroup;
    } else {
        // Asleep, so Bullet leaves its bounds alone; sync_poses updates them when it moves.
        o.setActivationState(ISLAND_SLEEPING);
        group = c.is_trigger ? kStaticTriggerGroup : kStaticGroup;
        mask = kBodyGroup | kBodyTriggerGroup;
    }
    world.addCollisionObject(&o, group, mask);
}

void PhysicsWorld::Impl::sync_poses() {
    sync_topology();
    for (auto& sp : colliders) {
        ColliderSlot& s = *sp;
        const Collider& c = *s.collider;
        if (c.is_trigger != s.built_trigger) {  // moves between its body's compound and its own object
            s.stale = true;
            if (s.part >= 0) s.body->stale = true;
            topology_dirty = true;
            continue;
        }
        if (!pose_may_have_changed(s)) {
            if (!(c.shape() == s.built_shape) && (s.part >= 0 || s.object)) {  // as below, without the pose
                (s.part >= 0 ? s.body->stale : s.stale) = true;
                topology_dirty = true;
            }
            continue;
        }
        pose_seen(s);
        if (s.part >= 0) {
            if (!(c.shape() == s.built_shape) || !(collider_pose(c, s.body->rb->transform()) == s.built_pose)) {
                s.body->stale = true;
                topology_dirty = true;
            }
            continue;
        }
        if (!s.object) continue;
        Pose p = collider_pose(c, nullptr);
        if (!(c.shape() == s.built_shape) || !(p.scale == s.built_pose.scale)) {
            s.stale = true;
            topology_dirty = true;
        } else if (!(p == s.built_pose)) {
            s.object->setWorldTransform(make_transform(p.pos, p.rot));
            world.updateSingleAabb(s.object.get());
            s.built_pose = p;
        }
    }
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        Rigidbody& rb = *b.rb;
        if (b.body && (rb.is_kinematic != b.kinematic || rb.mass != b.mass)) b.stale = topology_dirty = true;
    }
    sync_topology();

    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.body) continue;
        Rigidbody& rb = *b.rb;
        apply_settings(b, false);
        Transform* t = rb.transform();
        Vec3 pos = t->position();
        Quat rot = t->rotation();
        bool by_hand = !(pos == b.last_pos) || !same_rotation(rot, b.last_rot);
        if (!by_hand && !rb.move_position_ && !rb.move_rotation_) continue;
        if (rb.move_position_) pos = *rb.move_position_;
        if (rb.move_rotation_) rot = rb.move_rotation_->normalized();
        btTransform target = make_transform(pos + rot * b.com, rot);
        b.body->setWorldTransform(target);
        // A kinematic body keeps its old pose as the start of the move, so Bullet gives it the
        // velocity that pushes others aside; a dynamic one is put there outright.
        if (!b.kinematic) b.body->setInterpolationWorldTransform(target);
        world.updateSingleAabb(b.body.get());
    }
}

}  // namespace hd
