#include "engine/main_thread.h"

#include <stdexcept>
#include <thread>

#include "support/engine_fixture.h"

namespace hd::test {

using MainThreadTest = EngineTest;

// Workers post; the frame runs their tasks on the main thread, in order, before the components'
// passes; a failing task is logged and the others still run; a task posted by a task waits.
TEST_F(MainThreadTest, WorkersHandTasksToTheNextFrame) {
    LogCapture log;
    const auto main_id = std::this_thread::get_id();
    std::vector<std::string> ran;
    bool on_main = true;
    {
        std::jthread worker([&] {
            post_to_main_thread([&] {
                ran.push_back("first");
                on_main = on_main && std::this_thread::get_id() == main_id;
            });
            post_to_main_thread([] { throw std::runtime_error("worker result unusable"); });
            post_to_main_thread([&] {
                ran.push_back("second");
                post_to_main_thread([&] { ran.push_back("later"); });
            });
        });
    }
    EXPECT_TRUE(ran.empty()) << "nothing runs on the worker or before a frame";
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(on_main);
    EXPECT_TRUE(log.contains("a task handed to the main thread failed: worker result unusable"));
    frames(1);
    EXPECT_EQ(ran.back(), "later");
    EXPECT_EQ(MainThreadQueue::get().pending(), 0u);
}

}  // namespace hd::test
