#pragma once

namespace hd {
// Adds the UI's components to the registry. Safe to call more than once.
void register_ui_types();
}  // namespace hd
