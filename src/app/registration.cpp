#include "registration.h"

#include <cstdio>

#include "engine/engine_types.h"
#include "engine/registry.h"

namespace hd {

void add_all_types() {
    register_engine_types();
}

bool finish_types() {
    auto problems = Registry::global().finish();
    for (auto& p : problems) std::fprintf(stderr, "homeday: registry: %s\n", p.c_str());
    return problems.empty();
}

bool register_all_types() {
    add_all_types();
    return finish_types();
}

}  // namespace hd
