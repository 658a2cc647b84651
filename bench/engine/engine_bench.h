#pragma once
// What the engine benchmarks start from: the engine's types (and a bench's own, given as a
// function) registered and checked once per run, whichever bench runs first, and an engine over
// the source tree's assets with its preferences in memory.
#include "engine/engine.h"
#include "engine/engine_types.h"
#include "engine/registry.h"

namespace hd::bench {

// A type registered again gets its entry back, so each bench may register the engine's types.
template <void (*OwnTypes)() = nullptr>
void ensure_types() {
    static const bool done = [] {
        register_engine_types();
        if constexpr (OwnTypes != nullptr) OwnTypes();
        Registry::global().finish();
        return true;
    }();
    (void)done;
}

inline EngineConfig bench_config() {
    EngineConfig c;
    c.assets_dir = HOMEDAY_SOURCE_ASSETS;
    return c;  // no data folder: preferences stay in memory
}

}  // namespace hd::bench
