#pragma once

namespace hd {
// Adds the engine's own types to the registry. Safe to call more than once.
void register_engine_types();
}  // namespace hd
