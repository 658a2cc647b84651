#pragma once

namespace hd {
// Adds the advertising classes to the registry.
void register_ads_types();
}  // namespace hd
