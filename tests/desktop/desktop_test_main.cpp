/*
 * Registers the engine's types and the tests' own, then finishes the registry, and runs the tests
 * only if that reports no problems; otherwise it prints them and exits with 1.
 */
#include <gtest/gtest.h>

#include "engine/engine_types.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "support/test_types.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    hd::register_engine_types();
    hd::test::register_test_types();
    auto problems = hd::Registry::global().finish();
    for (auto& p : problems) std::fprintf(stderr, "registry: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    hd::Log::set_stderr_min(hd::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
