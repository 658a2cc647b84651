#include <gtest/gtest.h>

#include "app/app_test_types.h"
#include "app/registration.h"
#include "engine/log.h"

// The program's registration, with the test components added before the check.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    hd::add_all_types();
    hd::test::register_app_test_types();
    if (!hd::finish_types()) return 1;
    hd::Log::set_stderr_min(hd::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
