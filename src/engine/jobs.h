#pragma once
// Background work. Every job of the engine and its layers starts here: a scene parse, the start
// scene read ahead, an SDK's worker batch, a wait for a started program. With threads (the
// desktop) a job runs on a worker thread of its own; with steps (the browser, which has no
// threads) it runs on the main thread at the start of the next frame's hand-over, or at once when
// someone waits for it first. Either way a job never touches engine or game state: it hands its
// result back through get() or post_to_main_thread.
//
// A Job is owned like a thread: dropping or replacing it asks the job to stop and waits for it.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace hd {

enum class JobMode { Threads, Steps };

// Where a build has no threads the mode is Steps and cannot change; elsewhere Threads unless set.
JobMode job_mode();
void set_job_mode(JobMode m);
// True while the calling code runs as a job (on its worker, or as a step on the main thread).
bool in_job();

// What a long job polls to end early when its owner goes.
class JobStop {
public:
    bool stop_requested() const { return flag_.load(std::memory_order_acquire); }

private:
    template <class T>
    friend class Job;
    friend class JobCore;
    std::atomic<bool> flag_{false};
};

// The type-independent half: how the work runs and is waited for.
class JobCore {
public:
    explicit JobCore(std::function<void(const JobStop&)> work);
    ~JobCore();
    JobCore(const JobCore&) = delete;
    JobCore& operator=(const JobCore&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    void wait();  // runs a step not yet run, or joins the worker
    void request_stop() { stop_.flag_.store(true, std::memory_order_release); }

    // Steps mode: runs the steps started before this call (a MainThreadQueue source calls it).
    static void run_steps();

private:
    void run_here();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::function<void(const JobStop&)> work_;
    JobStop stop_;
    std::atomic<bool> done_{false};
    std::atomic<bool> taken_{false};  // a step is run once, by whoever comes first
};

template <class T>
class Job {
public:
    Job() = default;
    Job(Job&&) noexcept = default;
    Job& operator=(Job&& o) noexcept {
        if (this != &o) {
            finish();
            core_ = std::move(o.core_);
            result_ = std::move(o.result_);
        }
        return *this;
    }
    ~Job() { finish(); }

    bool valid() const { return core_ != nullptr; }
    bool ready() const { return core_ && core_->done(); }
    void wait() {
        if (core_) core_->wait();
    }
    void request_stop() {
        if (core_) core_->request_stop();
    }
    // Waits, then hands over the result (or rethrows what the job threw); the job is then empty.
    T get() {
        wait();
        auto r = std::move(result_);
        core_.reset();
        if (r->error) std::rethrow_exception(r->error);
        if constexpr (!std::is_void_v<T>) return std::move(*r->value);
    }

    template <class F>
    friend auto start_job(F&& f);

private:
    struct Result {
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::exception_ptr error;
    };
    void finish() {
        if (!core_) return;
        core_->request_stop();
        core_->wait();
        core_.reset();
    }
    std::unique_ptr<JobCore> core_;
    std::shared_ptr<Result> result_;
};

// Starts `f` as a job; `f` takes nothing or a `const JobStop&`. Returns its Job<result>.
template <class F>
auto start_job(F&& f) {
    using Fn = std::decay_t<F>;
    constexpr bool takes_stop = std::is_invocable_v<Fn&, const JobStop&>;
    using T =
        typename std::conditional_t<takes_stop, std::invoke_result<Fn&, const JobStop&>, std::invoke_result<Fn&>>::type;
    Job<T> job;
    auto result = std::make_shared<typename Job<T>::Result>();
    auto fn = std::make_shared<Fn>(std::forward<F>(f));
    job.result_ = result;
    job.core_ = std::make_unique<JobCore>([result, fn](const JobStop& stop) mutable {
        try {
            auto call = [&]() -> decltype(auto) {
                if constexpr (takes_stop) return (*fn)(stop);
                else return (*fn)();
            };
            if constexpr (std::is_void_v<T>) call();
            else result->value.emplace(call());
        } catch (...) { result->error = std::current_exception(); }
        fn.reset();  // what the work captured goes with the job, not with its owner
    });
    return job;
}

}  // namespace hd
