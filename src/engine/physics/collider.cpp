/*
 * Ties collider components to the physics world and turns their fields into the shapes it builds.
 * Enabling adds a collider to the current engine's world, which fills in world_ and slot_;
 * disabling or destroying it takes it out again. Each concrete collider packs its fields into a
 * fresh ColliderShape on request, so the world can compare that with the shape it last built.
 */
#include "collider.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "rigidbody.h"

namespace hd {

const std::string& Collider::tag() const { return object()->tag; }

// Starts at the collider's own object and climbs to the root. A Rigidbody that is disabled or on
// an inactive object is passed over, so one further up may be the answer.
Rigidbody* Collider::attached_rigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (auto& c : t->object()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->is_active_and_enabled()) return rb;
    return nullptr;
}

void Collider::OnEnable() {
    if (Engine* e = Engine::current()) e->physics().add(this);
}

void Collider::OnDisable() {
    if (world_) world_->remove(this);
}

// After OnDisable this does nothing, because remove has already cleared world_.
Collider::~Collider() {
    if (world_) world_->remove(this);
}

void Collider::describe(Describe<Collider>& d) {
    d.base<Component>();
    d.field("isTrigger", &Collider::is_trigger).field("center", &Collider::center);
    d.property(
        "attachedRigidbody", [](Collider& c) { return Value::of_component(c.attached_rigidbody()); },
        [](Collider&, const Value&) { return false; });
}

ColliderShape BoxCollider::shape() const { return {.kind = ColliderShape::Kind::Box, .center = center, .size = size}; }

void BoxCollider::describe(Describe<BoxCollider>& d) {
    d.base<Collider>();
    d.field("size", &BoxCollider::size);
}

ColliderShape SphereCollider::shape() const {
    return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius};
}

void SphereCollider::describe(Describe<SphereCollider>& d) {
    d.base<Collider>();
    d.field("radius", &SphereCollider::radius);
}

ColliderShape CapsuleCollider::shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = center,
            .radius = radius,
            .height = height,
            .direction = direction};
}

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
    d.base<Collider>();
    d.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
    d.field("direction", &CapsuleCollider::direction);
}

}  // namespace hd
