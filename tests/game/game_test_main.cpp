/*
 * Registers the game's types before the tests run, and exits with 1 on a registry problem so that
 * none runs on a faulty registry.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "app/registration.h"
#include "engine/log.h"
#include "engine/registry.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    hd::add_all_types();
    auto problems = hd::Registry::global().finish();
    for (auto& p : problems) std::fprintf(stderr, "registry: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    hd::Log::set_stderr_min(hd::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
