#pragma once
// The physics world on Bullet: bodies, colliders, triggers, ray casts. Fixed steps of scaled time.
// Bullet stays behind this header; components register themselves when enabled.
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/math.h"

namespace hd {

class Collider;
class Object;
class Rigidbody;
class Transform;

constexpr uint32_t kAllLayers = ~0u;
constexpr float kFriction = 0.6f;  // one material for everything in the house; a body may set its own

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Object* object = nullptr;        // the collider's object
    Rigidbody* rigidbody = nullptr;  // the body it belongs to, if any
    Transform* transform() const;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: transforms into the world, the world step, bodies back into their
    // transforms, then trigger contacts.
    void step(double dt);

    // The nearest collider along the ray within max_distance whose object's layer is in
    // layer_mask (bit n for layer n). Triggers only when hit_triggers. Sees the transforms as of
    // the last step, and colliders added or removed since at once.
    bool raycast(Vec3 origin, Vec3 dir, float max_distance, RaycastHit& hit, uint32_t layer_mask = kAllLayers,
                 bool hit_triggers = false);

    Vec3 gravity() const { return gravity_; }
    void set_gravity(Vec3 g);

    int collider_count() const;
    int body_count() const;

    // Called by the components as they are enabled and disabled.
    void add(Collider* c);
    void remove(Collider* c);
    void add(Rigidbody* r);
    void remove(Rigidbody* r);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0, -9.81f, 0};
};

// The running engine's physics world, for game code.
struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float max_distance = kInfinity,
                        uint32_t layer_mask = kAllLayers, bool hit_triggers = false);
    static bool raycast(Vec3 origin, Vec3 direction, float max_distance = kInfinity, uint32_t layer_mask = kAllLayers);
    static Vec3 gravity();
    static void set_gravity(Vec3 g);
};

}  // namespace hd
