#pragma once

namespace hd {
// Adds the saved-state classes to the registry.
void register_save_types();
}  // namespace hd
