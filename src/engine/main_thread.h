#pragma once
// Work handed from worker threads to the main thread. A worker posts a task; the engine runs
// what was posted at the start of its next frame, in the order posted, before input. A task
// that throws is logged and the rest still run. Safe to post from any thread.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace hd {

class MainThreadQueue {
public:
    static MainThreadQueue& get();

    void post(std::function<void()> task);

    // Main thread only. Tasks posted while these run wait for the next call.
    void run_posted();
    std::size_t pending() const;

    // Main thread: `before` runs at the start of every run_posted(), so a layer that drives its
    // own worker can let it post first and the frame sees the same tasks on every run.
    int add_source(std::function<void()> before);
    void remove_source(int id);

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    struct Source {
        int id;
        std::function<void()> before;
    };
    std::vector<Source> sources_;
    int next_source_ = 1;
};

inline void post_to_main_thread(std::function<void()> task) { MainThreadQueue::get().post(std::move(task)); }

}  // namespace hd
