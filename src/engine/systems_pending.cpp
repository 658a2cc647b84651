// Systems whose runtime comes in with the engine runtime; until then their frame steps are empty.
#include "anim/animation_system.h"
#include "audio/audio_system.h"
#include "input/input_system.h"
#include "physics/physics_world.h"
#include "ui/ui_system.h"

namespace hd {
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(double) {}
void InputSystem::begin_frame() {}
void UiSystem::layout() {}
}  // namespace hd
