/*
 * Gives game code one view of a body's motion whether or not Bullet has built it yet. Before that,
 * velocities and forces gather in the component's fields, and building the body hands them over.
 * From then on reads come from the Bullet body and writes go to it as well. Enabling and disabling
 * add the component to the world and remove it.
 */
#include "rigidbody.h"

#include <algorithm>

#include "bullet_world.h"
#include "engine/describe.h"
#include "engine/engine.h"

namespace hd {

using namespace physics_detail;

namespace {
// Null both when the component is in no world and when its body has not been built.
btRigidBody* body_of(BodySlot* s) { return s ? s->body.get() : nullptr; }
}  // namespace

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = body_of(slot_)) return from_bt(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::set_velocity(Vec3 v) {
    velocity_ = v;
    if (btRigidBody* b = body_of(slot_); b && !slot_->kinematic) b->setLinearVelocity(to_bt(v));
}

Vec3 Rigidbody::angular_velocity() const {
    if (btRigidBody* b = body_of(slot_)) return from_bt(b->getAngularVelocity());
    return angular_velocity_;
}

void Rigidbody::set_angular_velocity(Vec3 w) {
    angular_velocity_ = w;
    // The angular factor that freezes rotation does not stop a velocity set directly, so a frozen
    // body has to be skipped here.
    if (btRigidBody* b = body_of(slot_); b && !slot_->kinematic && !slot_->frozen) b->setAngularVelocity(to_bt(w));
}

void Rigidbody::add_force(Vec3 f, ForceMode mode) {
    if (is_kinematic) return;
    // The same floor as in build_body, so a force is scaled by the mass Bullet works with.
    const float m = std::max(mass, kMinMass);
    btRigidBody* b = body_of(slot_);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            // An acceleration of 2 on a mass of 3 becomes a force of 6.
            Vec3 force = mode == ForceMode::Acceleration ? f * m : f;
            if (b) b->applyCentralForce(to_bt(force));  // Bullet clears it after the next step
            else force_ += force;
            break;
        }
        // Impulses change the velocity at once: 10 on a mass of 2 adds 5. Going through velocity()
        // makes this work before the body exists too.
        case ForceMode::Impulse: set_velocity(velocity() + f / m); break;
        case ForceMode::VelocityChange: set_velocity(velocity() + f); break;
    }
}

void Rigidbody::OnEnable() {
    if (Engine* e = Engine::current()) e->physics().add(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->remove(this);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->remove(this);
}

void Rigidbody::describe(Describe<Rigidbody>& d) {
    d.base<Component>();
    d.field("mass", &Rigidbody::mass).field("drag", &Rigidbody::drag).field("angularDrag", &Rigidbody::angular_drag);
    d.field("useGravity", &Rigidbody::use_gravity).field("isKinematic", &Rigidbody::is_kinematic);
    d.field("freezeRotation", &Rigidbody::freeze_rotation).field("friction", &Rigidbody::friction);
    d.property(
        "velocity", [](Rigidbody& r) { return Value::of(r.velocity()); },
        [](Rigidbody& r, const Value& v) {
            // A value of another kind is refused and the velocity stays as it was.
            if (v.kind != Value::Kind::Vec3) return false;
            r.set_velocity(v.v);
            return true;
        });
    d.property(
        "angularVelocity", [](Rigidbody& r) { return Value::of(r.angular_velocity()); },
        [](Rigidbody& r, const Value& v) {
            if (v.kind != Value::Kind::Vec3) return false;
            r.set_angular_velocity(v.v);
            return true;
        });
}

}  // namespace hd
