/*
 * Checks the device layer in two ways. The rules for reachability, memory figures and addresses
 * are functions of their arguments and are run over tables of input. Everything else goes through
 * the one device() object, whose forced values and settings would leak from test to test, so the
 * fixture resets it on both sides. Opening an address is tried without starting anything and also
 * with a real script as the opener.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "engine/log.h"
#include "support/engine_fixture.h"

namespace hd::test {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { device().reset(); }
    void TearDown() override { device().reset(); }
};

TEST_F(DeviceTest, ReachabilityComesFromInterfacesOtherThanLoopback) {
    using R = Reachability;
    struct Case {
        std::vector<NetInterface> interfaces;
        R want;
    };
    // The fields read as name, up and loopback. The kind of link follows from the name: wwan and
    // ppp count as carrier data, eth and wl as a local network. An interface that is down counts
    // for nothing, so in the last row ppp0 decides.
    const Case cases[] = {
        {{}, R::NotReachable},
        {{{"lo", true, true}}, R::NotReachable},
        {{{"lo", true, true}, {"eth0", false, false}}, R::NotReachable},  // down
        {{{"lo", true, true}, {"eth0", true, false}}, R::ViaLocalAreaNetwork},
        {{{"wlp2s0", true, false}}, R::ViaLocalAreaNetwork},
        {{{"wwan0", true, false}}, R::ViaCarrierData},
        {{{"wwan0", true, false}, {"wlan0", true, false}}, R::ViaLocalAreaNetwork},  // a local network wins
        {{{"wlan0", false, false}, {"ppp0", true, false}}, R::ViaCarrierData},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(reachability_of(cases[i].interfaces), cases[i].want) << "case " << i;
}

TEST_F(DeviceTest, ForcedReachabilityAndMemoryWinOverTheMachine) {
    // Must be read before anything is forced, or it would not be the machine's own.
    EXPECT_GT(device().system_memory_mb(), 0);  // the real figure
    device().force_reachability(Reachability::NotReachable);
    EXPECT_FALSE(device().reachable());
    device().force_reachability(Reachability::ViaCarrierData);
    EXPECT_TRUE(device().reachable());
    device().force_memory_mb(512);
    EXPECT_EQ(device().system_memory_mb(), 512);
    device().reset();
    EXPECT_FALSE(device().forced_reachability());
}

TEST_F(DeviceTest, ReadsTotalMemoryFromMeminfo) {
    // Kilobytes over 1024, rounded down: 16310784 / 1024 is 15928.5 and gives 15928. The next text
    // shows that the line need not come first.
    EXPECT_EQ(parse_meminfo_mb("MemTotal:       16310784 kB\nMemFree:         1234 kB\n"), 15928);
    EXPECT_EQ(parse_meminfo_mb("MemFree: 1 kB\nMemTotal: 2097152 kB\n"), 2048);
    EXPECT_FALSE(parse_meminfo_mb("MemFree: 1 kB\n"));
    EXPECT_FALSE(parse_meminfo_mb("MemTotal: lots kB\n"));
    EXPECT_FALSE(parse_meminfo_mb("MemTotal: 100 MB\n"));  // an unknown unit is not guessed at
}

TEST_F(DeviceTest, MovesTheLocalClockByHours) {
    auto before = std::chrono::system_clock::now();
    device().move_clock(23.99);
    // Moves add up: 23.99 - 0.49 = 23.5 hours. The tolerance of 0.01 hour leaves 36 seconds for
    // the test itself to run.
    device().move_clock(-0.49);
    auto moved = device().now();
    double hours = std::chrono::duration<double, std::ratio<3600>>(moved - before).count();
    EXPECT_NEAR(hours, 23.5, 0.01);
}

TEST_F(DeviceTest, OnlyHttpAndHttpsAddressesOpen) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is compared without regard to case and something must follow it. Spaces and line
    // breaks are refused anywhere, so the last row fails in spite of its good beginning.
    const Case cases[] = {
        {"https://example.com/app?id=1", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
    };
    for (auto& c : cases) EXPECT_EQ(url_may_open(c.url), c.ok) << c.url;
}

TEST_F(DeviceTest, HeadlessOpeningOnlyLogsAndRefusalsAreLogged) {
    LogCapture log;
    device().set_headless(true);
    device().url_opener = "/nonexistent/opener";  // would fail if it were started
    EXPECT_TRUE(device().open_url("https://example.com/game"));
    EXPECT_TRUE(log.contains("open url: https://example.com/game"));
    // The address rules hold in headless mode too, and a refused address is left out of
    // opened_urls.
    EXPECT_FALSE(device().open_url("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("refused \"file:///etc/passwd\""));
    EXPECT_EQ(device().opened_urls(), std::vector<std::string>{"https://example.com/game"});
}

TEST_F(DeviceTest, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    auto dir = temp_dir("opener");
    auto opener = dir / "opener";
    {
        std::ofstream s(opener);
        // The script writes its argument count and first argument to args.tmp, then renames that
        // to args. The file waited for below thus appears complete, never half written.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << (dir / "args.tmp").string() << "\"\nmv \""
          << (dir / "args.tmp").string() << "\" \"" << (dir / "args").string() << "\"\n";
    }
    ::chmod(opener.c_str(), 0755);
    device().url_opener = opener.string();
    // Every piece here means something to a shell, which would create the pwned files. ${IFS}
    // stands in for a space, since an address with a real one is refused.
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned);touch${IFS}pwned2&x=`id`|cat";
    LogCapture log;
    ASSERT_TRUE(device().open_url(url));
    // The opener is a process of its own and may finish after open_url returns, so this waits up
    // to 500 * 10 ms = 5 seconds for its file.
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir / "args");
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));

    // An opener that cannot be started is reported by the call itself, not only in the log.
    device().url_opener = (dir / "missing").string();
    EXPECT_FALSE(device().open_url("https://example.com"));
    EXPECT_TRUE(log.contains("cannot start"));
    std::filesystem::remove_all(dir);
}

TEST_F(DeviceTest, FocusListenersHearChangesUntilRemoved) {
    std::vector<bool> a, b;
    int ia = device().add_focus_listener([&](bool f) { a.push_back(f); });
    device().add_focus_listener([&](bool f) { b.push_back(f); });
    // After a reset the device counts as focused, so this must reach neither listener.
    device().set_focus(true);  // no change
    device().set_focus(false);
    // Removed between the two changes: the first listener hears only the loss, the second also the
    // return.
    device().remove_focus_listener(ia);
    device().set_focus(true);
    EXPECT_EQ(a, std::vector<bool>{false});
    EXPECT_EQ(b, (std::vector<bool>{false, true}));
}

// The size lives in the engine, so these tests need a running one, which DeviceTest does not make.
class DeviceScreen : public EngineTest {};

TEST_F(DeviceScreen, ScreenSizeIsTheEnginesOwn) {
    device().set_screen_size(1280, 720);
    EXPECT_EQ(engine->screen_width(), 1280);
    EXPECT_EQ(engine->screen_height(), 720);
    engine->set_screen_size(800, 600);
    EXPECT_EQ(device().screen_width(), 800);
    EXPECT_EQ(device().screen_height(), 600);
    // EngineTest does not reset the device, so the test does.
    device().reset();
}

}  // namespace
}  // namespace hd::test
