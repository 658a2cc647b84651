#pragma once

namespace hd {
// Adds the player's classes to the registry.
void register_player_types();
}  // namespace hd
