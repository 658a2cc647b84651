#pragma once

namespace hd {
// Adds the physics components to the registry.
void register_physics_types();
}  // namespace hd
