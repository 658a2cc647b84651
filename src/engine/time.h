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
