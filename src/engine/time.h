#pragma once
// Game time (scaled) and the game's real time (unscaled), advanced once per frame, and the
// wall clock of the run. While something holds the game (engine/game_hold.h) the game's two
// clocks stand; the wall clock, for what goes on in front of it and for sound, always runs.

namespace hd {

struct Time {
    double time_scale = 1.0;  // global, kept across scene loads
    double delta_time = 0;    // scaled frame time
    double unscaled_delta_time = 0;
    double time = 0;  // scaled time since start
    double unscaled_time = 0;
    double real_time = 0;            // never held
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

    void begin_frame(double real_dt, bool game_held = false) {
        if (real_dt < 0) real_dt = 0;
        real_time += real_dt;
        ++frame_count;
        if (game_held) {
            unscaled_delta_time = delta_time = 0;
            return;
        }
        unscaled_delta_time = real_dt;
        unscaled_time += real_dt;
        double scaled =
            (real_dt > maximum_delta_time ? maximum_delta_time : real_dt) * (time_scale > 0 ? time_scale : 0);
        delta_time = scaled;
        time += scaled;
    }
};

}  // namespace hd
