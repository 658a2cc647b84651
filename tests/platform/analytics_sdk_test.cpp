/*
 * Checks that logged analytics events land in a file as one JSON object per line, and that a
 * dependency check is answered on the main thread. Both tests drive the one shared AnalyticsSdk,
 * so each sets its own events path and clears it at the end.
 */
#include "platform/analytics_sdk/analytics_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/main_thread.h"

#include "support/engine_fixture.h"

namespace hd::test {

TEST(AnalyticsSdk, EachEventIsOneJsonLineWithItsTime) {
    auto dir = temp_dir("analytics");
    auto file = dir / kAnalyticsEventsFile;
    AnalyticsSdk::get().set_events_file(file);
    AnalyticsSdk::get().LogEvent("Start_Level1");
    AnalyticsSdk::get().LogEvent("Pause_Level1");
    std::ifstream in(file);
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(in, line)) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "Start_Level1");
    EXPECT_EQ(events[1]["name"], "Pause_Level1");
    // 10 characters of date, the T, 8 of time and 4 for the dot and milliseconds make 23.
    EXPECT_EQ(events[0]["time"].get<std::string>().size(), 23u) << "YYYY-MM-DDTHH:MM:SS.mmm";

    AnalyticsSdk::get().set_events_file(dir / "missing-folder" / "events.jsonl");
    EXPECT_THROW(AnalyticsSdk::get().LogEvent("x"), std::runtime_error) << "a failed write is reported, not hidden";
    AnalyticsSdk::get().set_events_file({});
    std::filesystem::remove_all(dir);
}

TEST(AnalyticsSdk, DependencyCheckAnswersOnTheMainThread) {
    AnalyticsSdk::get().set_events_file("/tmp/unused.jsonl");
    AnalyticsSdk::get().force_status(DependencyStatus::UnavailableMissing);
    int got = -1;
    std::thread::id answered_on;
    AnalyticsSdk::get().CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        got = int(s);
        answered_on = std::this_thread::get_id();
    });
    // Waits for the check to finish first, so the -1 below shows an answer held in the queue, not
    // one that is merely late.
    AnalyticsSdk::get().join();
    EXPECT_EQ(got, -1) << "the answer waits for the main thread";
    MainThreadQueue::get().run_posted();
    EXPECT_EQ(got, int(DependencyStatus::UnavailableMissing));
    EXPECT_EQ(answered_on, std::this_thread::get_id());
    EXPECT_STREQ(dependency_status_name(DependencyStatus::UnavailableMissing), "UnavailableMissing");
    // The forced status would otherwise stay on the shared object for later tests.
    AnalyticsSdk::get().force_status(DependencyStatus::Available);
    AnalyticsSdk::get().set_events_file({});
}

}  // namespace hd::test
