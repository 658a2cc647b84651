#pragma once
// The advertising SDK's own thread. The main thread hands it a batch of due work and waits for
// the batch to finish, so what the worker raises is in the main-thread queue, in order, before
// that frame's drain: the game sees the same events on every run.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hd::adsdk {

class SdkWorker {
public:
    SdkWorker();
    ~SdkWorker();
    void run(std::vector<std::function<void()>> batch);  // main thread; returns when done
    std::thread::id id() const { return thread_.get_id(); }

private:
    void loop();
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::function<void()>> batch_;
    bool has_batch_ = false, quit_ = false;
    std::thread thread_;
};

}  // namespace hd::adsdk
