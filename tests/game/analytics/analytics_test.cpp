/*
 * Drives the Analytics component through a loaded scene and the process-wide analytics SDK behind
 * it, then judges the result by the events file and the log. The tests cover which instance
 * survives a scene change, what a failed dependency check does, and how a failed write is
 * reported. The static instance and the SDK outlive a single test, so the fixture resets both
 * around each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "analytics/analytics.h"
#include "engine/log.h"
#include "game/shell/shell_fixture.h"
#include "platform/analytics_sdk/analytics_sdk.h"

namespace hd::test {

class AnalyticsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A leftover instance from an earlier test would make the component in this test's scene
        // remove itself as a duplicate.
        Analytics::instance = nullptr;
        events = data_dir / kAnalyticsEventsFile;
        AnalyticsSdk::get().set_events_file(events);
    }
    void TearDown() override {
        // The forced status and the file path live in the SDK singleton, so they would otherwise
        // carry over into the next test.
        AnalyticsSdk::get().force_status(DependencyStatus::Available);
        AnalyticsSdk::get().set_events_file({});
        ShellTest::TearDown();
        Analytics::instance = nullptr;
    }
    std::vector<std::string> event_lines() {
        std::vector<std::string> out;
        // Reads the file afresh on each call, one event per line; a file that does not exist gives
        // an empty list.
        std::ifstream in(events);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // The check runs on a worker and answers on the main thread at a frame's start; give it a
    // generous while.
    bool eventually(const std::function<bool()>& f) {
        // At least 5000 sleeps of 1 ms, so five seconds or more, with a frame after each so that a
        // finished check can deliver its answer.
        for (int i = 0; i < 5000; ++i) {
            if (f()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames(1);
        }
        return f();
    }
    std::filesystem::path events;
};

TEST_F(AnalyticsTest, TheFirstInstanceStaysAcrossScenesAndALaterOneRemovesItself) {
    load(R"({"objects": [{"name": "Kestal", "components": [{"type": "Analytics"}]}]})");
    frames(1);
    Analytics* first = Analytics::instance.get();
    ASSERT_TRUE(first);
    // Being in the persistent scene is what lets the object survive the second load below.
    EXPECT_EQ(first->object()->scene(), engine->persistent_scene());

    load(R"({"objects": [{"name": "Kestal_Again", "components": [{"type": "Analytics"}]}]})");
    frames(1);
    EXPECT_EQ(Analytics::instance.get(), first);
    EXPECT_EQ(engine->find("/Kestal_Again"), nullptr) << "the duplicate's whole object is gone";
    EXPECT_NE(engine->find("/Kestal"), nullptr);
}

TEST_F(AnalyticsTest, AFailedDependencyCheckLogsOneErrorAndEventsStillGoOut) {
    LogCapture log;
    // Set before the scene loads, so the check started by the component already sees the failure.
    AnalyticsSdk::get().force_status(DependencyStatus::UnavailableMissing);
    load(R"({"objects": [{"name": "Kestal", "components": [{"type": "Analytics"}]}]})");
    frames(1);
    const std::string line = Analytics::dependency_error("UnavailableMissing");
    ASSERT_TRUE(eventually([&] { return log.contains(line); }));
    // Further frames give a repeated error the chance to show up before the count is taken.
    frames(10);
    EXPECT_EQ(log.count("Could not resolve all analytics dependencies"), 1u);

    Analytics::instance->Custom_Analytics_Events("Pause_Level3");
    Analytics::instance->Custom_Analytics_Events("Pause_Level3");
    auto lines = event_lines();
    ASSERT_EQ(lines.size(), 2u) << "a pause twice is two events";
    EXPECT_NE(lines[1].find("\"name\":\"Pause_Level3\""), std::string::npos) << lines[1];
}

TEST_F(AnalyticsTest, AFailedWriteIsLoggedAndTheCallerGoesOn) {
    LogCapture log;
    load(R"({"objects": [{"name": "Kestal", "components": [{"type": "Analytics"}]}]})");
    frames(1);
    // The test creates no "gone" folder, so opening a file in it fails. The path changes after
    // start-up, leaving the write as the step that goes wrong.
    AnalyticsSdk::get().set_events_file(data_dir / "gone" / kAnalyticsEventsFile);
    EXPECT_NO_THROW(Analytics::instance->Custom_Analytics_Events("Fail_Level1"));
    EXPECT_TRUE(log.contains("Analytics.Custom_Analytics_Events(\"Fail_Level1\"): cannot write analytics events"));
}

}  // namespace hd::test
