#pragma once
// Game time (scaled) and real time (unscaled), advanced once per frame.

namespace hd {

struct Time {
    double time_scale = 1.0;  // global, kept across scene loads
    double delta_time = 0;    // scaled frame time
    double unscaled_delta_time = 0;
    double time = 0;  // scaled time since start
    double unscaled_time = 0;
    double fixed_delta_time = 0.02;  // physics step, scaled time
    double fixed_time = 0;           // scaled time the physics steps have reached
    long long frame_count = 0;
    double maximum_delta_time = 1.0 / 3;  // a long stall does not run a burst of physics steps

    static constexpr double kMaxTimeScale = 100;
    static constexpr int kMaxPhysicsStepsPerFrame = 8;  // the rest of a frame's debt is dropped

    // Brings timeScale back into [0, kMaxTimeScale] (NaN to 0); true when it had to.
    bool clamp_scale() {
        double c = time_scale >= 0 ? (time_scale > kMaxTimeScale ? kMaxTimeScale : time_scale) : 0;
        bool changed = c != time_scale || time_scale != time_scale;
        time_scale = c;
        return changed;
    }

    void begin_frame(double real_dt) {
        if (real_dt < 0) real_dt = 0;
        unscaled_delta_time = real_dt;
        unscaled_time += real_dt;
        double scaled =
            (real_dt > maximum_delta_time ? maximum_delta_time : real_dt) * (time_scale > 0 ? time_scale : 0);
        delta_time = scaled;
        time += scaled;
        ++frame_count;
    }
};

}  // namespace hd
