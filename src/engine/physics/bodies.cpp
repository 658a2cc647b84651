// Bodies: a Rigidbody's colliders as one compound, its settings, and its pose written back
// to its transform after each step.
#include <algorithm>
#include <cmath>

#include "bullet_world.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace hd {

using namespace physics_detail;

namespace {

// Bullet damps as v *= (1 - d)^dt; this gives v *= exp(-drag * dt).
float damping(float drag) { return 1.0f - std::exp(-std::max(drag, 0.0f)); }

}  // namespace

// Taken apart from the outside in: the body leaves the world before it is freed, and it and the
// compound go before the shapes, since Bullet holds those only by raw pointer. Resetting part to
// -1 keeps a collider from pointing at a child that is gone. A slot that was never built passes
// through unharmed.
void PhysicsWorld::Impl::unbuild_body(BodySlot& b) {
    if (b.body) world.removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    b.shapes.clear();
    for (ColliderSlot* p : b.parts)
        if (p) p->part = -1;
    b.parts.clear();
}

void PhysicsWorld::Impl::build_body(BodySlot& b) {
    Rigidbody& rb = *b.rb;
    // Until a Bullet body exists the component's own fields hold its motion. Afterwards the body
    // does, so its velocities replace the fields and its unspent force joins the queued one. This
    // must be read before unbuild_body frees the body.
    Vec3 vel = rb.velocity_, ang = rb.angular_velocity_, force = rb.force_;
    if (b.body) {
        vel = from_bt(b.body->getLinearVelocity());
        ang = from_bt(b.body->getAngularVelocity());
        force += from_bt(b.body->getTotalForce());
    }
    // The queued force now lives in the local copy; left here, the next rebuild would apply it a
    // second time.
    rb.force_ = {};
    unbuild_body(b);
    b.stale = false;

    Transform* t = rb.transform();
    std::vector<ColliderSlot*> parts;
    std::vector<Pose> poses;
    for (auto& s : colliders) {
        if (s->body != &b || s->object) continue;  // triggers keep objects of their own
        parts.push_back(s.get());
        poses.push_back(collider_pose(*s->collider, t));
    }
    // The centre of mass sits amid the colliders, so an off-centre box turns about its middle.
    b.com = {};
    // A plain mean, not weighted by volume: parts at x = 0 and x = 2 give com.x = 1, and their
    // children then sit at -1 and +1 in the compound.
    for (auto& p : poses) b.com += p.pos;
    if (!poses.empty()) b.com = b.com / float(poses.size());

    b.compound = std::make_unique<btCompoundShape>(true, int(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
        ColliderSlot& s = *parts[i];
        s.stale = false;
        s.built_shape = s.collider->shape();
        s.built_trigger = false;
        s.built_pose = poses[i];
        // Children are added in the order of parts, so this index finds the collider in b.parts
        // and its shape in b.shapes.
        s.part = int(i);
        b.shapes.push_back(make_shape(s.built_shape, poses[i].scale, *s.collider));
        b.compound->addChildShape(make_transform(poses[i].pos - b.com, poses[i].rot), b.shapes.back().get());
    }
    b.parts = std::move(parts);

    b.kinematic = rb.is_kinematic;
    b.mass = rb.mass;
    float mass = b.kinematic ? 0.0f : std::max(rb.mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    // An empty compound has no extent to work an inertia from. A unit cube's is mass / 12 * (1 +
    // 1) on each axis, so a mass of 6 gives 1.
    if (!b.kinematic) {
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * (mass / 6);  // a body without colliders: a unit cube's
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
    info.m_friction = kFriction;
    // The body's origin is its centre of mass, not the object's origin: with com (0, 1, 0), an
    // unrotated object at (5, 0, 0) gets its body at (5, 1, 0). write_back undoes this offset.
    info.m_startWorldTransform = make_transform(t->position() + t->rotation() * b.com, t->rotation());
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    // Collision callbacks get back to the slot through this pointer. Slots are held by unique_ptr,
    // so it stays good when remove_slot swaps entries.
    body.setUserPointer(&b);
    body.setUserIndex(kBodyOwner);
    body.setActivationState(DISABLE_DEACTIVATION);  // bodies stay awake: floors may vanish under them
    // Bullet marks a body of mass 0 as static, so that flag has to give way to the kinematic one.
    if (b.kinematic)
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
    if (!rb.use_gravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b.compound->getNumChildShapes() > 0) {
        // Sweep fast bodies so a thin wall cannot be stepped through.
        btVector3 lo, hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        // The thinnest half extent sets the scale: half extents of 1, 0.5 and 0.1 give r = 0.1, so
        // sweeping starts at 0.05 of motion in a step.
        float r = std::min({half.x(), half.y(), half.z()});
        body.setCcdMotionThreshold(r * 0.5f);
        body.setCcdSweptSphereRadius(r * 0.5f);
    }
    world.addRigidBody(&body, kBodyGroup, kAnyGroup);
    // A new Bullet body has default settings whatever the slot remembers, so all are pushed. This
    // also refreshes b.frozen, which the angular velocity below depends on.
    apply_settings(b, true);
    if (!b.kinematic) {
        body.setLinearVelocity(to_bt(vel));
        if (!b.frozen) body.setAngularVelocity(to_bt(ang));
        body.applyCentralForce(to_bt(force));
    }
    b.last_pos = t->position();
    b.last_rot = t->rotation();
}

// Pushes the settings that differ from those last applied, or all of them on request. It needs a
// built body. Mass and the kinematic flag are not handled here; they take effect in build_body.
void PhysicsWorld::Impl::apply_settings(BodySlot& b, bool all) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (all || rb.use_gravity != b.gravity) {
        b.gravity = rb.use_gravity;
        if (b.gravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            // Clearing the flag only lets the body follow later changes of the world's gravity;
            // the present value has to be set by hand.
            body.setGravity(world.getGravity());
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
    }
    if (all || rb.drag != b.drag || rb.angular_drag != b.angular_drag) {
        b.drag = rb.drag;
        b.angular_drag = rb.angular_drag;
        // A drag of 1 becomes a damping of about 0.632, which leaves about 0.98 of the velocity
        // after a step of 0.02. Negative drag counts as 0.
        body.setDamping(damping(b.drag), damping(b.angular_drag));
    }
    if (all || rb.friction != b.friction) {
        b.friction = rb.friction;
        body.setFriction(b.friction);
    }
    if (all || rb.freeze_rotation != b.frozen) {
        b.frozen = rb.freeze_rotation;
        body.setAngularFactor(b.frozen ? 0.0f : 1.0f);
        // The zero factor stops new spin, but spin the body already has would carry on.
        if (b.frozen) body.setAngularVelocity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::Impl::write_back() {
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.body) continue;
        Rigidbody& rb = *b.rb;
        Transform* t = rb.transform();
        // Move requests last for one step: they are noted here, then cleared. A kinematic body is
        // written back only when it had one; otherwise its transform is left alone.
        bool moved = rb.move_position_ || rb.move_rotation_;
        rb.move_position_.reset();
        rb.move_rotation_.reset();
        if (!b.kinematic || moved) {
            const btTransform& w = b.body->getWorldTransform();
            Quat rot = from_bt(w.getRotation());
            // Steps back from the centre of mass to the object's origin, using the new rotation:
            // origin (3, 0, 0), com (1, 0, 0) and a quarter turn about Z give (3, -1, 0).
            t->set_position(from_bt(w.getOrigin()) - rot * b.com);
            if (!b.frozen || moved) t->set_rotation(rot);
        }
        // Read back from the transform rather than the body, so rounding on the way through it is
        // included.
        b.last_pos = t->position();
        b.last_rot = t->rotation();
    }
}

}  // namespace hd
