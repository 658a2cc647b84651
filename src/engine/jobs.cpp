#include "jobs.h"

#include <algorithm>
#include <vector>

#include "main_thread.h"

#ifndef __EMSCRIPTEN__
#include <thread>
#define HOMEDAY_HAS_THREADS 1
#endif

namespace hd {

namespace {

#ifdef HOMEDAY_HAS_THREADS
JobMode mode = JobMode::Threads;
#else
JobMode mode = JobMode::Steps;
#endif
thread_local bool running_job = false;

// Steps not yet run, oldest first. Main thread only: steps are started and run there.
std::vector<JobCore*>& pending_steps() {
    static std::vector<JobCore*> steps;
    return steps;
}

struct InJob {
    bool was = running_job;
    InJob() { running_job = true; }
    ~InJob() { running_job = was; }
};

}  // namespace

JobMode job_mode() { return mode; }

void set_job_mode(JobMode m) {
#ifdef HOMEDAY_HAS_THREADS
    mode = m;
#else
    (void)m;  // no threads to run jobs on
#endif
}

bool in_job() { return running_job; }

struct JobCore::Impl {
#ifdef HOMEDAY_HAS_THREADS
    std::thread thread;
#endif
    bool step = false;
};

JobCore::JobCore(std::function<void(const JobStop&)> work) : impl_(std::make_unique<Impl>()), work_(std::move(work)) {
#ifdef HOMEDAY_HAS_THREADS
    if (mode == JobMode::Threads) {
        taken_ = true;
        impl_->thread = std::thread([this] { run_here(); });
        return;
    }
#endif
    // The hand-over runs the steps at the start of each frame, before the tasks they post.
    static const int source = MainThreadQueue::get().add_source([] { JobCore::run_steps(); });
    (void)source;
    impl_->step = true;
    pending_steps().push_back(this);
}

JobCore::~JobCore() {
    wait();
    if (impl_->step) std::erase(pending_steps(), this);
}

void JobCore::run_here() {
    {
        InJob in;
        work_(stop_);
    }
    work_ = nullptr;
    done_.store(true, std::memory_order_release);
}

void JobCore::wait() {
#ifdef HOMEDAY_HAS_THREADS
    if (impl_->thread.joinable()) {
        impl_->thread.join();
        return;
    }
#endif
    if (impl_->step && !taken_.exchange(true)) {
        std::erase(pending_steps(), this);
        run_here();
    }
}

void JobCore::run_steps() {
    auto& steps = pending_steps();
    // Only those started before now: a step that starts another leaves it for the next frame.
    std::size_t n = steps.size();
    for (std::size_t i = 0; i < n && !steps.empty(); ++i) {
        JobCore* c = steps.front();
        steps.erase(steps.begin());
        if (!c->taken_.exchange(true)) c->run_here();
    }
}

}  // namespace hd
