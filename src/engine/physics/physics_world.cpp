/*
 * Keeps the register of colliders and bodies and runs the fixed step. Adding a component only
 * makes a slot and raises dirty flags; the Bullet objects are built later, when the world is
 * synchronised. Removal takes effect at once, because Bullet and the trigger pairs must not keep
 * pointers to a component that may be about to die. Component and slot point at each other, and
 * both links are made and cut here.
 */
#include "physics_world.h"

#include "bullet_world.h"

namespace hd {

using namespace physics_detail;

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    auto body_of = [](const btBroadphaseProxy* p) -> const BodySlot* {
        auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        if (o->getUserIndex() == kBodyOwner) return static_cast<const BodySlot*>(o->getUserPointer());
        if (o->getUserIndex() == kColliderOwner) return static_cast<const ColliderSlot*>(o->getUserPointer())->body;
        return nullptr;
    };
    // Two objects without a body both look up as null, so without the first test they would pass
    // for parts of one body and never meet.
    const BodySlot* body = body_of(a);
    return !body || body != body_of(b);  // a body's own triggers do not meet it
}

PhysicsWorld::Impl::Impl() {
    world.setForceUpdateAllAabbs(false);  // static colliders sleep; their bounds change only when moved
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world lets go of what is still in it before the objects themselves go.
    for (auto& b : bodies) unbuild_body(*b);
    for (auto& s : colliders) {
        s->part = -1;
        unbuild_collider(*s);
    }
}

// gravity_ is declared after impl_, but both are initialised by the time the constructor's body
// reads it.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { impl_->world.setGravity(to_bt(gravity_)); }

// Components can outlive the world. With their pointers cleared, a later OnDisable or destructor
// finds no world to leave.
PhysicsWorld::~PhysicsWorld() {
    for (auto& s : impl_->colliders) s->collider->world_ = nullptr, s->collider->slot_ = nullptr;
    for (auto& b : impl_->bodies) b->rb->world_ = nullptr, b->rb->slot_ = nullptr;
}

void PhysicsWorld::step(double dt) {
    Impl& w = *impl_;
    w.sync_poses();
    w.world.stepSimulation(btScalar(dt), 0);  // one step of exactly dt
    w.write_back();
    w.update_triggers();
}

void PhysicsWorld::set_gravity(Vec3 g) {
    gravity_ = g;
    impl_->world.setGravity(to_bt(g));  // bodies that use gravity follow
}

int PhysicsWorld::collider_count() const { return int(impl_->colliders.size()); }
int PhysicsWorld::body_count() const { return int(impl_->bodies.size()); }

void PhysicsWorld::add(Collider* c) {
    if (c->world_) return;
    Impl& w = *impl_;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = c;
    slot->body = w.find_body(c);
    c->world_ = this;
    c->slot_ = add_slot(w.colliders, std::move(slot));
    w.topology_dirty = true;
}

void PhysicsWorld::remove(Collider* c) {
    if (c->world_ != this || !c->slot_) return;
    Impl& w = *impl_;
    ColliderSlot* s = c->slot_;
    // Pairs and the Bullet object go while the slot still exists; remove_slot then frees it.
    w.forget_pairs(c);
    w.unbuild_collider(*s);
    remove_slot(w.colliders, s);
    c->world_ = nullptr;
    c->slot_ = nullptr;
}

void PhysicsWorld::add(Rigidbody* r) {
    if (r->world_) return;
    Impl& w = *impl_;
    auto slot = std::make_unique<BodySlot>();
    slot->rb = r;
    r->world_ = this;
    r->slot_ = add_slot(w.bodies, std::move(slot));
    w.attach_dirty = w.topology_dirty = true;
}

void PhysicsWorld::remove(Rigidbody* r) {
    if (r->world_ != this || !r->slot_) return;
    Impl& w = *impl_;
    BodySlot* b = r->slot_;
    // This comes first so that the compound lets go of its parts before they are unbuilt one by
    // one. The loop then also reaches the body's triggers, which have objects of their own.
    w.unbuild_body(*b);
    // Its colliders turn static, or join a body further up, at the next query.
    for (auto& s : w.colliders) {
        if (s->body != b) continue;
        w.unbuild_collider(*s);
        s->body = nullptr;
        s->stale = true;
    }
    remove_slot(w.bodies, b);
    r->world_ = nullptr;
    r->slot_ = nullptr;
    // A body that is enabled again starts at rest, with no force left over.
    r->velocity_ = {};
    r->angular_velocity_ = {};
    r->force_ = {};
    w.attach_dirty = w.topology_dirty = true;
}

}  // namespace hd
