#pragma once

namespace hd {
// Adds the analytics classes to the registry.
void register_analytics_types();
}  // namespace hd
