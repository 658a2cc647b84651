// Ray casts: the nearest collider along a ray, filtered by layer and trigger flag.
#include <algorithm>

#include "bullet_world.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace hd {

using namespace physics_detail;

namespace {

constexpr float kLongestRay = 1e5f;  // an endless ray stops here, far past any house

// Filters in two stages: needsCollision drops whole objects before their shapes are tested, and
// addSingleResult judges each hit. The slot stays null when no hit was accepted.
struct NearestHit : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& world;
    uint32_t mask;
    bool triggers;
    ColliderSlot* slot = nullptr;
    btVector3 normal;

    btVector3 from, inv_dir;  // the ray, with its direction inverted for the slab test

    NearestHit(const PhysicsWorld::Impl& w, uint32_t m, bool t, btVector3 f, btVector3 to)
        : world(w),
          mask(m),
          triggers(t),
          from(f) {
        btVector3 d = to - f;
        // A large finite number stands in for infinity, since 0 times infinity is NaN when the ray
        // starts right on a bounds plane.
        for (int i = 0; i < 3; ++i) inv_dir[i] = d[i] != 0 ? 1 / d[i] : BT_LARGE_FLOAT;
    }

    // Bullet tests every object whose bounds the whole ray crosses; one whose bounds begin
    // beyond the nearest hit so far cannot be nearer.
    bool starts_beyond_nearest(const btBroadphaseProxy* p) const {
        // Times are fractions of the ray. On a ray from x = 0 to x = 10, bounds from 6 to 8 are
        // entered at 0.6; with a hit already at 0.5, t_out is at most 0.5 and the object is
        // skipped.
        float t_in = 0, t_out = m_closestHitFraction;
        for (int i = 0; i < 3; ++i) {
            float a = (p->m_aabbMin[i] - from[i]) * inv_dir[i], b = (p->m_aabbMax[i] - from[i]) * inv_dir[i];
            if (a > b) std::swap(a, b);
            t_in = std::max(t_in, a);
            t_out = std::min(t_out, b);
        }
        return t_in > t_out;
    }

    bool accepts(const Collider& c) const {
        if (c.is_trigger && !triggers) return false;
        int layer = c.object()->layer;
        // Such a layer has no bit in the mask, and shifting by it would be undefined, so only a
        // mask of all layers finds it.
        if (layer < 0 || layer > 31) return mask == kAllLayers;
        return (mask >> layer) & 1u;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (starts_beyond_nearest(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kColliderOwner)
            return accepts(*static_cast<ColliderSlot*>(o->getUserPointer())->collider);
        return true;  // a body's colliders are judged one by one as they are hit
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        // For a compound, Bullet passes the child's index as the triangle index. An object with a
        // single shape comes without shape info and gets -1.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderSlot* s = world.slot_of(r.m_collisionObject, child);
        // Returning the fraction unchanged does not shorten the ray, so a collider behind a
        // rejected one can still be hit.
        if (!s || !accepts(*s->collider)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        slot = s;
        normal = normal_in_world ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

}  // namespace

Transform* RaycastHit::transform() const { return object ? object->transform() : nullptr; }

bool PhysicsWorld::raycast(Vec3 origin, Vec3 dir, float max_distance, RaycastHit& hit, uint32_t layer_mask,
                           bool hit_triggers) {
    Impl& w = *impl_;
    w.sync_topology();
    float len = dir.length();
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(len > 1e-8f) || !(max_distance > 0)) return false;
    Vec3 d = dir / len;
    // Without the cap an infinite distance would turn the zero components of d into NaN.
    float reach = std::min(max_distance, kLongestRay);
    btVector3 from = to_bt(origin), to = to_bt(origin + d * reach);
    NearestHit cb(w, layer_mask, hit_triggers, from, to);
    w.world.rayTest(from, to, cb);
    if (!cb.slot) return false;
    // The fraction is of the capped ray: 0.25 with a reach of 20 is a distance of 5. As d has unit
    // length, the length of dir plays no part.
    hit.distance = cb.m_closestHitFraction * reach;
    hit.point = origin + d * hit.distance;
    // Normalising a vanishing normal would divide by zero, so the caller gets a zero vector
    // instead.
    hit.normal = cb.normal.fuzzyZero() ? Vec3{} : from_bt(cb.normal.normalized());
    hit.collider = cb.slot->collider;
    hit.object = hit.collider->object();
    hit.rigidbody = cb.slot->body ? cb.slot->body->rb : nullptr;
    return true;
}

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float max_distance, uint32_t layer_mask,
                      bool hit_triggers) {
    return Engine::get().physics().raycast(origin, direction, max_distance, hit, layer_mask, hit_triggers);
}

// Answers only whether something is hit. The details are dropped, and triggers are left out by the
// default of the call below.
bool Physics::raycast(Vec3 origin, Vec3 direction, float max_distance, uint32_t layer_mask) {
    RaycastHit hit;
    return Physics::raycast(origin, direction, hit, max_distance, layer_mask);
}

Vec3 Physics::gravity() { return Engine::get().physics().gravity(); }
void Physics::set_gravity(Vec3 g) { Engine::get().physics().set_gravity(g); }

}  // namespace hd
