#pragma once
// Every type the program knows, in the registry before anything loads.

namespace hd {

// Adds the engine's types, then the game's.
void add_all_types();
// Checks the registry once; prints each problem to stderr. False when there were any.
bool finish_types();
// Both, as main() does at start-up.
bool register_all_types();

}  // namespace hd
