#pragma once
// The Bullet side of the physics world. Only files of this folder include it.
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "collider.h"
#include "engine/change_stamps.h"
#include "physics_world.h"
#include "rigidbody.h"

namespace hd::physics_detail {

inline btVector3 to_bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion to_bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 from_bt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat from_bt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform make_transform(Vec3 pos, Quat rot) { return btTransform(to_bt(rot), to_bt(pos)); }

struct Pose {
    Vec3 pos;
    Quat rot;
    Vec3 scale{1, 1, 1};
    friend bool operator==(const Pose& a, const Pose& b) {
        return a.pos == b.pos && a.scale == b.scale && a.rot.x == b.rot.x && a.rot.y == b.rot.y && a.rot.z == b.rot.z &&
               a.rot.w == b.rot.w;
    }
};

// Broadphase groups: static colliders meet only bodies and their triggers.
enum Group : int {
    kStaticGroup = 1 << 6,
    kStaticTriggerGroup = 1 << 7,
    kBodyGroup = 1 << 8,
    kBodyTriggerGroup = 1 << 9,
};
constexpr int kAnyGroup = kStaticGroup | kStaticTriggerGroup | kBodyGroup | kBodyTriggerGroup;

constexpr float kMinMass = 1e-4f;  // Bullet takes a mass of 0 for a static body

// What a btCollisionObject's user index says its user pointer is.
enum Owner : int { kColliderOwner = 1, kBodyOwner = 2 };

struct BodySlot;

// The world's slots of one kind, each knowing its index, so one leaves by a swap with the last.
template <class Slot>
Slot* add_slot(std::vector<std::unique_ptr<Slot>>& list, std::unique_ptr<Slot> slot) {
    slot->index = list.size();
    list.push_back(std::move(slot));
    return list.back().get();
}
template <class Slot>
void remove_slot(std::vector<std::unique_ptr<Slot>>& list, Slot* slot) {
    const size_t i = slot->index;
    std::swap(list[i], list.back());
    list[i]->index = i;
    list.pop_back();
}

struct ColliderSlot {
    Collider* collider = nullptr;
    size_t index = 0;                           // in Impl::colliders
    BodySlot* body = nullptr;                   // the Rigidbody it belongs to
    int part = -1;                              // its child in the body's compound; -1 when it has its own object
    bool stale = true;                          // to be built again before the next query
    std::unique_ptr<btCollisionShape> shape;    // own object only
    std::unique_ptr<btCollisionObject> object;  // static collider or trigger
    ColliderShape built_shape;
    Pose built_pose;  // world pose (own object) or pose in the body's frame (part)
    bool built_trigger = false;
    // What its pose was last worked out from: the stamp slots of its transform and those above,
    // and the tick then. While none changed, the pose cannot have (the centre is in the shape).
    std::vector<std::uint32_t> chain;
    ChangeStamps::Tick seen = 0;
};

struct BodySlot {
    Rigidbody* rb = nullptr;
    size_t index = 0;  // in Impl::bodies
    bool stale = true;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<ColliderSlot*> parts;  // by compound child; null once a part has left
    std::unique_ptr<btRigidBody> body;
    Vec3 com;       // centre of mass in the object's frame
    Vec3 last_pos;  // the transform as the world last left it
    Quat last_rot;
    // Settings the body was built or last updated with.
    float mass = 0, drag = -1, angular_drag = -1, friction = -1;
    bool kinematic = false, gravity = true, frozen = false;
};

// Keeps static pairs and a body's own pairs out of the broadphase.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct TriggerPair {
    Collider* trigger;
    Collider* other;
    auto key() const { return std::pair(trigger, other); }
};

}  // namespace hd::physics_detail

namespace hd {

struct PhysicsWorld::Impl {
    using ColliderSlot = physics_detail::ColliderSlot;
    using BodySlot = physics_detail::BodySlot;

    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics_detail::PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderSlot>> colliders;
    std::vector<std::unique_ptr<BodySlot>> bodies;
    bool topology_dirty = false;  // some slot is stale
    bool attach_dirty = false;    // a Rigidbody came or went: colliders may change owner

    std::vector<physics_detail::TriggerPair> pairs;  // overlapping now, in order of entry
    std::set<std::pair<Collider*, Collider*>> pair_set;

    // world_sync.cpp
    void sync_topology();
    void sync_poses();
    void write_back();
    BodySlot* find_body(const Collider* c) const;
    void build_collider(ColliderSlot& s);
    void unbuild_collider(ColliderSlot& s);
    void build_body(BodySlot& b);
    void unbuild_body(BodySlot& b);
    void apply_settings(BodySlot& b, bool all);

    // triggers.cpp
    void update_triggers();
    void forget_pairs(Collider* c);

    ColliderSlot* slot_of(const btCollisionObject* o, int child) const;
};

namespace physics_detail {
// The collider's pose relative to `frame` (an ancestor's transform or itself; null: the world),
// with the scale of everything between and the frame's own scale.
Pose collider_pose(const Collider& c, const Transform* frame);
std::unique_ptr<btCollisionShape> make_shape(const ColliderShape& s, Vec3 scale, const Collider& owner);
}  // namespace physics_detail

}  // namespace hd
