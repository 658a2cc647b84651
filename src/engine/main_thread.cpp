/*
 * Collects tasks under a mutex and runs them in batches on the main thread. run_posted first calls
 * the sources, so what they post joins this batch, then takes the whole list and runs it.
 */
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
    // By index, with the size read anew, since a source may add another and move the vector's
    // storage.
    for (size_t i = 0; i < sources_.size(); ++i) {
        auto before = sources_[i].before;  // a source may remove itself
        before();
    }
    std::vector<std::function<void()>> now;
    {
        // Swapped out so the tasks run without the lock: a task may then post another without
        // deadlock.
        std::lock_guard lock(mutex_);
        now.swap(tasks_);
    }
    for (auto& task : now) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::error(std::string("a task handed to the main thread failed: ") + e.what());
        } catch (...) { Log::error("a task handed to the main thread failed"); }
    }
}

int MainThreadQueue::add_source(std::function<void()> before) {
    sources_.push_back({next_source_, std::move(before)});
    return next_source_++;
}

void MainThreadQueue::remove_source(int id) {
    std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace hd
