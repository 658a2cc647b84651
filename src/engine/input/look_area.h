#pragma once
// An on-screen look area: a finger dragged across it gives "Mouse X" / "Mouse Y" as the
// frame's movement times the sensitivity. Mouse motion and a gamepad's right stick drive it too.
#include <string>

#include "on_screen_control.h"

namespace hd {

class LookArea : public OnScreenControl {
public:
    std::string horizontal_axis = "Mouse X";
    std::string vertical_axis = "Mouse Y";
    float sensitivity = 0.1f;  // axis units per pixel of movement

    Vec2 device_stick;  // from a gamepad, each frame; given as it stands
    void add_motion(Vec2 pixels) { motion_ = motion_ + pixels; }

    void feed(InputFrame& f) override;
    void release() override {
        motion_ = {};
        device_stick = {};
    }
    void pointer_drag(const PointerEvent& e) override {
        if (usable()) add_motion(e.delta);
    }
    static void describe(Describe<LookArea>& d);

private:
    Vec2 motion_;  // since the last frame
};

}  // namespace hd
