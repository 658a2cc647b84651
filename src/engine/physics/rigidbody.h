#pragma once
// A body the physics world moves: its object's transform follows the body after every step,
// and a transform moved by hand carries the body along. Its colliders are those on its object
// and its children that have no nearer Rigidbody.
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "physics_world.h"

namespace hd {

namespace physics_detail {
struct BodySlot;
}

enum class ForceMode {
    Force = 0,           // newtons over the next step
    Impulse = 1,         // newton-seconds, at once
    VelocityChange = 2,  // metres per second, at once, whatever the mass
    Acceleration = 5,    // metres per second squared over the next step, whatever the mass
};

class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;  // linear: velocity decays as exp(-drag * t)
    float angular_drag = 0.05f;
    // Multiplies the friction of what it touches; 0 slides along walls instead of clinging to them.
    float friction = kFriction;
    bool use_gravity = true;
    bool is_kinematic = false;  // moved only by its transform or move_position
    bool freeze_rotation = false;

    Vec3 velocity() const;
    void set_velocity(Vec3 v);
    Vec3 angular_velocity() const;  // radians per second
    void set_angular_velocity(Vec3 w);

    void add_force(Vec3 f, ForceMode mode = ForceMode::Force);
    // Moves the body in the next step; a kinematic body pushes what lies in its way.
    void move_position(Vec3 p) { move_position_ = p; }
    void move_rotation(Quat q) { move_rotation_ = q; }

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

    static void describe(Describe<Rigidbody>& d);

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    PhysicsWorld* world_ = nullptr;
    physics_detail::BodySlot* slot_ = nullptr;
    // Kept here while the body is not built yet; handed to it when it is.
    Vec3 velocity_;
    Vec3 angular_velocity_;
    Vec3 force_;
    std::optional<Vec3> move_position_;
    std::optional<Quat> move_rotation_;
};

}  // namespace hd
