#include "main_thread.h"

#include <exception>
#include <string>

#include "log.h"

namespace hd {

MainThreadQueue& MainThreadQueue::get() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::run_posted() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        now.swap(tasks_);
    }
    for (auto& task : now) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::error(std::string("a task handed to the main thread failed: ") + e.what());
        } catch (...) {
            Log::error("a task handed to the main thread failed");
        }
    }
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace hd
