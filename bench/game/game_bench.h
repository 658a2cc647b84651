#pragma once
// What the game benchmarks start from: every game type registered, once per run, and an engine
// over the source tree's assets with its preferences in memory.
#include <cstdlib>

#include "app/registration.h"
#include "engine/engine.h"

namespace hd::bench {

inline void ensure_types() {
    static bool ok = [] {
        add_all_types();
        return finish_types();
    }();
    if (!ok) std::abort();
}

inline EngineConfig bench_config() {
    EngineConfig c;
    c.assets_dir = HOMEDAY_SOURCE_ASSETS;
    return c;
}

}  // namespace hd::bench
