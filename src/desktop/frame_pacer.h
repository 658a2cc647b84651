#pragma once
// Keeps the loop at most at 60 frames a second, so an idle menu does not burn a core even where
// vsync is missing (virtual displays), and measures the work of each frame.
#include <chrono>
#include <cstddef>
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
    // wall clock of the first frame shown (nanoseconds since the epoch) and the CPU time spent by
    // then (the whole process, the main thread); at the end "drawn D of F".
    void first_frame_shown();
    // The UI's draw calls of a drawn frame and how many they were before batching, for the means
    // at the end ("ui draws N a frame, M in layout order").
    void count_ui_draws(std::size_t n, std::size_t in_order) {
        ui_draws_ += long(n), ui_draws_in_order_ += long(in_order);
    }
    // The scene's draw calls and triangles of a drawn frame, for the means at the end ("scene
    // draws N a frame", "scene triangles T a frame").
    void count_scene_draws(int n, long triangles) { scene_draws_ += n, scene_triangles_ += triangles; }
    // This thread's CPU time of a frame's scene preparation, for the mean at the end ("scene
    // prepare MS a frame").
    void count_scene_prepare(double ms) { scene_prepare_ms_ += ms; }

private:
    double period_;
    Clock::time_point frame_start_{}, last_start_{};
    bool first_ = true;
    bool fixed_step_ = false;
    bool first_shown_ = false;
    long frames_ = 0, drawn_ = 0, ui_draws_ = 0, ui_draws_in_order_ = 0, scene_draws_ = 0, scene_triangles_ = 0;
    double scene_prepare_ms_ = 0;
    std::FILE* stats_ = nullptr;
};

}  // namespace hd::desktop
