#include "engine/jobs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/main_thread.h"

namespace hd::test {

// Both ways a job can run: on a worker thread (the desktop) or as a step of the main thread's
// hand-over (the browser). The owner sees the same results either way.
class JobsTest : public ::testing::TestWithParam<JobMode> {
protected:
    void SetUp() override { set_job_mode(GetParam()); }
    void TearDown() override { set_job_mode(JobMode::Threads); }
    static bool threads() { return GetParam() == JobMode::Threads; }
};

TEST_P(JobsTest, ResultsFailuresAndWhereTheyRan) {
    const auto main_id = std::this_thread::get_id();
    std::thread::id ran_on;
    bool inside = false;
    auto answer = start_job([&] {
        ran_on = std::this_thread::get_id();
        inside = in_job();
        return std::string("parsed");
    });
    auto failing = start_job([]() -> int { throw std::runtime_error("unreadable"); });
    EXPECT_FALSE(in_job());
    EXPECT_EQ(answer.get(), "parsed");
    EXPECT_FALSE(answer.valid()) << "a result is handed over once";
    EXPECT_TRUE(inside);
    EXPECT_EQ(ran_on == main_id, !threads());
    EXPECT_THROW(failing.get(), std::runtime_error);
}

// A step runs at the start of the next hand-over, before the tasks it posts; one started by a
// step waits for the hand-over after. Threads are done once waited for.
TEST_P(JobsTest, StepsRunAtTheNextHandOverAndTheirPostsInTheSameOne) {
    std::vector<std::string> seen;
    bool later_ran = false;
    Job<void> later;
    auto first = start_job([&] {
        post_to_main_thread([&] {
            seen.push_back("posted");
            later = start_job([&] { later_ran = true; });
        });
    });
    if (threads()) first.wait();
    EXPECT_EQ(first.ready(), threads());
    MainThreadQueue::get().run_posted();
    EXPECT_TRUE(first.ready());
    ASSERT_EQ(seen, (std::vector<std::string>{"posted"}));
    if (threads()) later.wait();
    MainThreadQueue::get().run_posted();
    EXPECT_TRUE(later.ready());
    EXPECT_TRUE(later_ran);
}

// Dropping a job asks it to stop and waits: a long job that polls ends; one never stepped runs
// then (so what it captured is freed by it, not left behind).
TEST_P(JobsTest, DroppedJobsStopAndAreWaitedFor) {
    bool stopped = false, ran = false;
    {
        auto poll = start_job([&](const JobStop& stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
            stopped = true;
        });
        auto once = start_job([&] { ran = true; });
        std::this_thread::yield();
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(ran);
    Job<int> replaced = start_job([] { return 1; });
    replaced = start_job([] { return 2; });
    EXPECT_EQ(replaced.get(), 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, JobsTest, ::testing::Values(JobMode::Threads, JobMode::Steps),
                         [](const auto& info) { return info.param == JobMode::Threads ? "Threads" : "Steps"; });

}  // namespace hd::test
