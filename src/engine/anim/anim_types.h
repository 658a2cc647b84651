#pragma once

namespace hd {
// Adds the animation player to the registry.
void register_anim_types();
}  // namespace hd
