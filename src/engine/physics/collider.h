#pragma once
// Colliders: box, sphere and capsule volumes on an object. A collider belongs to the nearest
// Rigidbody on its object or an ancestor; without one it is static. Triggers report overlaps
// instead of colliding.
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "physics_world.h"

namespace hd {

class Rigidbody;
namespace physics_detail {
struct ColliderSlot;
}

// A collider's volume in its object's space, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size{1, 1, 1};   // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end
    int direction = 1;    // capsule axis: 0 X, 1 Y, 2 Z
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
public:
    bool is_trigger = false;
    Vec3 center;

    virtual ColliderShape shape() const = 0;
    const std::string& tag() const;
    bool compare_tag(const std::string& t) const { return tag() == t; }
    // The Rigidbody this collider moves with, or null when it is static.
    Rigidbody* attached_rigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;

    static void describe(Describe<Collider>& d);

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    PhysicsWorld* world_ = nullptr;
    physics_detail::ColliderSlot* slot_ = nullptr;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    ColliderShape shape() const override;
    static void describe(Describe<BoxCollider>& d);
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape shape() const override;
    static void describe(Describe<SphereCollider>& d);
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 X, 1 Y, 2 Z
    ColliderShape shape() const override;
    static void describe(Describe<CapsuleCollider>& d);
};

}  // namespace hd
