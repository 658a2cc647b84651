#include "collider.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "rigidbody.h"

namespace hd {

const std::string& Collider::tag() const { return object()->tag; }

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

Collider::~Collider() {
    if (world_) world_->remove(this);
}

void Collider::describe(Describe<Collider>& d) {
    d.base<Component>();
    d.field("isTrigger", &Collider::is_trigger).field("center", &Collider::center);
    d.property("attachedRigidbody", [](Collider& c) { return Value::of_component(c.attached_rigidbody()); },
               [](Collider&, const Value&) { return false; });
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

void BoxCollider::describe(Describe<BoxCollider>& d) {
    d.base<Collider>();
    d.field("size", &BoxCollider::size);
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

void SphereCollider::describe(Describe<SphereCollider>& d) {
    d.base<Collider>();
    d.field("radius", &SphereCollider::radius);
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
    d.base<Collider>();
    d.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
    d.field("direction", &CapsuleCollider::direction);
}

}  // namespace hd
