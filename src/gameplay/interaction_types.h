#pragma once

namespace hd {
// Adds the interaction ray and the action lists to the registry.
void register_interaction_types();
}  // namespace hd
