#pragma once

namespace hd {
// Adds the menu scene's classes to the registry.
void register_menu_types();
}  // namespace hd
