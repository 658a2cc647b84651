/*
 * Times the loop's frames: begin_frame stamps the start and returns the step to advance by, and
 * end_frame measures the work since that stamp, then sleeps until the period is over. Each
 * end_frame needs a begin_frame before it, as both the measure and the deadline count from the
 * stamp. With a stats file open, frames write their lines as they end, and the running totals
 * become means in the destructor.
 */
#include "frame_pacer.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

namespace hd::desktop {

namespace {
double cpu_ms(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}
}  // namespace

FramePacer::FramePacer(double max_fps) : period_(1.0 / max_fps) {
    // An empty value counts as unset. If the file cannot be opened, stats_ stays null and nothing
    // is reported.
    if (const char* f = std::getenv("HOMEDAY_FRAME_STATS"); f && *f) stats_ = std::fopen(f, "w");
    if (const char* f = std::getenv("HOMEDAY_FIXED_STEP"); f && *f) fixed_step_ = true;
}

FramePacer::~FramePacer() {
    if (!stats_) return;
    std::fprintf(stats_, "drawn %ld of %ld\n", drawn_, frames_);
    // Averaged over all frames, unlike the draw figures below, which are divided by the drawn
    // ones.
    if (frames_) std::fprintf(stats_, "scene prepare %.3f ms a frame\n", scene_prepare_ms_ / double(frames_));
    if (drawn_)
        std::fprintf(stats_, "ui draws %.1f a frame, %.1f in layout order\n", double(ui_draws_) / double(drawn_),
                     double(ui_draws_in_order_) / double(drawn_));
    if (drawn_) std::fprintf(stats_, "scene draws %.1f a frame\n", double(scene_draws_) / double(drawn_));
    if (drawn_) std::fprintf(stats_, "scene triangles %.0f a frame\n", double(scene_triangles_) / double(drawn_));
    // Peak resident memory of the whole run, from the kernel's own count.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) std::fprintf(stats_, "peak %s\n", line.c_str() + 6);
    std::fclose(stats_);
}

double FramePacer::begin_frame() {
    frame_start_ = Clock::now();
    double dt = first_ || fixed_step_ ? period_ : std::chrono::duration<double>(frame_start_ - last_start_).count();
    first_ = false;
    last_start_ = frame_start_;
    // A stall of 3 s comes back as 0.1, so one long frame cannot make the step jump.
    return std::clamp(dt, 0.0, 0.1);
}

void FramePacer::first_frame_shown() {
    if (first_shown_) return;
    first_shown_ = true;
    if (stats_) {
        auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // With the CPU time the process and this thread had spent by then: a busy machine
        // stretches the wall clock, much less these.
        std::fprintf(stats_, "first %lld cpu %.1f ms main %.1f ms\n", (long long)ns, cpu_ms(CLOCK_PROCESS_CPUTIME_ID),
                     cpu_ms(CLOCK_THREAD_CPUTIME_ID));
    }
}

void FramePacer::end_frame(bool drawn) {
    // Taken first, so that neither the stats line nor the sleep counts as work.
    auto work = Clock::now() - frame_start_;
    ++frames_;
    drawn_ += drawn;
    if (stats_)
        std::fprintf(stats_, "frame %.3f%s\n", std::chrono::duration<double, std::milli>(work).count(),
                     drawn ? "" : " still");
#ifndef __EMSCRIPTEN__  // the browser paces frames by its animation frames, and nothing may block there
    // At 60 frames a second, 5 ms of work leaves about 11.7 ms to sleep. A late frame does not
    // sleep, and later ones do not make up its delay.
    auto deadline = frame_start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period_));
    if (Clock::now() < deadline) std::this_thread::sleep_until(deadline);
#endif
}

}  // namespace hd::desktop
