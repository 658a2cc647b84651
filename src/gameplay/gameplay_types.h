#pragma once

namespace hd {
// Adds the gameplay scene's classes and records to the registry.
void register_gameplay_types();
}  // namespace hd
