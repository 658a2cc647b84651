/*
 * Runs batches of callbacks on one dedicated thread while the caller waits. run() stores a batch
 * and raises has_batch_; loop() takes it, runs it with the mutex released and lowers the flag,
 * which lets run() return. The destructor raises quit_ and joins the thread.
 */
#include "platform/ads_sdk/sdk_worker.h"

#include <exception>

#include "engine/log.h"

namespace hd::adsdk {

// thread_ is declared last in the class, so the mutex, condition variable and flags exist before
// loop() starts using them.
SdkWorker::SdkWorker() : thread_([this] { loop(); }) {}

SdkWorker::~SdkWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

void SdkWorker::run(std::vector<std::function<void()>> batch) {
    std::unique_lock lock(mutex_);
    batch_ = std::move(batch);
    has_batch_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return !has_batch_; });
}

void SdkWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        cv_.wait(lock, [this] { return has_batch_ || quit_; });
        if (quit_) return;
        auto batch = std::move(batch_);
        lock.unlock();
        for (auto& job : batch) {
            // A fault in one job of ours must not take the game's thread down with it.
            try {
                job();
            } catch (const std::exception& e) { Log::error(std::string("advert SDK worker: ") + e.what()); }
        }
        lock.lock();
        has_batch_ = false;
        // Wakes run(), which waits on the same condition variable as this loop.
        cv_.notify_all();
    }
}

}  // namespace hd::adsdk
