#pragma once

namespace hd {
// Adds the splash controller and the small scene behaviours to the registry.
void register_shell_types();
}  // namespace hd
