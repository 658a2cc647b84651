// Systems whose runtime comes in with the engine runtime; until then their frame steps are empty.
#include "anim/animation_system.h"
#include "audio/audio_system.h"
#include "physics/physics_world.h"

namespace hd {
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(double) {}
}  // namespace hd
