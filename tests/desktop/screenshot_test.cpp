/*
 * Checks where screenshots go and that a new one doesn't overwrite the last. The folder is derived
 * from environment variables, which the test changes through guards that put them back. File names
 * are tried in a real temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "desktop/screenshot.h"

namespace hd::desktop {
namespace {

// Restores an environment variable when the test ends.
class EnvVar {
public:
    explicit EnvVar(const char* name) : name_(name) {
        // Copies the value, since a later setenv may invalidate getenv's pointer. had_ tells a
        // variable that was empty from one that was unset.
        if (const char* v = std::getenv(name)) old_ = v, had_ = true;
    }
    ~EnvVar() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
    void set(const char* v) { v ? setenv(name_, v, 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(Screenshots, GoToTheStateFolderUnderFreshNames) {
    EnvVar state("XDG_STATE_HOME"), home("HOME");
    state.set("/tmp/state-here");
    EXPECT_EQ(default_screenshot_dir(), std::filesystem::path("/tmp/state-here/homeday/screenshots"));
    state.set("");  // set but empty counts as unset
    home.set("/home/player");
    EXPECT_EQ(default_screenshot_dir(), std::filesystem::path("/home/player/.local/state/homeday/screenshots"));

    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("homeday-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto first = next_screenshot_path(dir);
    // The file has to exist before the next call, which would otherwise have no reason to choose
    // another name.
    std::ofstream(first) << "taken";
    auto second = next_screenshot_path(dir);
    EXPECT_NE(first, second) << "a second shot within the same second keeps the first";
    EXPECT_EQ(second.extension(), ".png");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hd::desktop
