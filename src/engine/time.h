#pragma once
// Game time (scaled) and real time (unscaled), advanced once per frame.

namespace hd {

struct Time {
    double timeScale = 1.0;          // global, kept across scene loads
    double deltaTime = 0;            // scaled frame time
    double unscaledDeltaTime = 0;
    double time = 0;                 // scaled time since start
    double unscaledTime = 0;
    double fixedDeltaTime = 0.02;    // physics step, scaled time
    double fixedTime = 0;            // scaled time the physics steps have reached
    long long frameCount = 0;
    double maximumDeltaTime = 1.0 / 3;  // a long stall does not run a burst of physics steps

    static constexpr double kMaxTimeScale = 100;
    static constexpr int kMaxPhysicsStepsPerFrame = 8;  // the rest of a frame's debt is dropped

    // Brings timeScale back into [0, kMaxTimeScale] (NaN to 0); true when it had to.
    bool clamp_scale() {
        double c = timeScale >= 0 ? (timeScale > kMaxTimeScale ? kMaxTimeScale : timeScale) : 0;
        bool changed = c != timeScale || timeScale != timeScale;
        timeScale = c;
        return changed;
    }

    void begin_frame(double real_dt) {
        if (real_dt < 0) real_dt = 0;
        unscaledDeltaTime = real_dt;
        unscaledTime += real_dt;
        double scaled = (real_dt > maximumDeltaTime ? maximumDeltaTime : real_dt) * (timeScale > 0 ? timeScale : 0);
        deltaTime = scaled;
        time += scaled;
        ++frameCount;
    }
};

}  // namespace hd
