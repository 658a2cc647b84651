#pragma once
// Keeps the loop at most at 60 frames a second, so an idle menu does not burn a core even where
// vsync is missing (virtual displays), and measures the work of each frame.
#include <chrono>
#include <cstdio>
#include <string>

namespace hd::desktop {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    explicit FramePacer(double max_fps = 60);
    ~FramePacer();

    // Real seconds since the previous frame began, at most 0.1; with HOMEDAY_FIXED_STEP set,
    // always one frame's share, so that a run shows the same frames whatever the machine's load
    // (for comparing screenshots of two builds).
    double begin_frame();
    void end_frame(bool drawn = true);  // sleeps out the rest of the frame's share

    // With HOMEDAY_FRAME_STATS=FILE set, each frame's work in milliseconds goes to FILE ("frame
    // MS", with "still" after it when nothing had changed to draw), after a first line with the
    // wall clock of the first frame shown (nanoseconds since the epoch); at the end "drawn D of F".
    void first_frame_shown();

private:
    double period_;
    Clock::time_point frame_start_{}, last_start_{};
    bool first_ = true;
    bool fixed_step_ = false;
    bool first_shown_ = false;
    long frames_ = 0, drawn_ = 0;
    std::FILE* stats_ = nullptr;
};

}  // namespace hd::desktop
