#pragma once

namespace hd {
// Adds the input model's types (the on-screen controls, Input) to the registry. Safe to call more than once.
void register_input_types();
}  // namespace hd
