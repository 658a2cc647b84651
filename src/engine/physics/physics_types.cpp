/*
 * Puts the body and collider component types into the registry by name, the abstract Collider
 * ahead of its three shapes.
 */
#include "physics_types.h"

#include "collider.h"
#include "engine/describe.h"
#include "rigidbody.h"

namespace hd {

void register_physics_types() {
    register_type<Rigidbody>("Rigidbody");
    register_type<Collider>("Collider");
    register_type<BoxCollider>("BoxCollider");
    register_type<SphereCollider>("SphereCollider");
    register_type<CapsuleCollider>("CapsuleCollider");
}

}  // namespace hd
