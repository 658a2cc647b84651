#pragma once
// An on-screen stick: a finger pressed on it and dragged from its centre gives two axes in
// -1..1. Keyboard movement keys and a gamepad's left stick push it too (see device_input.h).
#include <string>

#include "../ref.h"
#include "../ui/rect_transform.h"
#include "on_screen_control.h"

namespace hd {

class Joystick : public OnScreenControl {
public:
    std::string horizontal_axis = "Horizontal";
    std::string vertical_axis = "Vertical";
    float range = 0;            // reference pixels of travel for a full push; 0: half the smaller side
    Ref<RectTransform> handle;  // the knob, moved with the stick

    Vec2 device_push;    // from the devices, each frame
    Vec2 value() const;  // finger and device together, each axis -1..1

    void feed(InputFrame& f) override;
    void release() override;
    void pointer_down(const PointerEvent& e) override { follow(e); }
    void pointer_drag(const PointerEvent& e) override { follow(e); }
    void pointer_up(const PointerEvent&, bool) override { stick_ = {}; }
    void pointer_cancel() override { stick_ = {}; }
    static void describe(Describe<Joystick>& d);

private:
    float travel(const Frame& f) const;  // screen pixels for a full push
    void follow(const PointerEvent& e);
    Vec2 stick_;  // from the finger
};

}  // namespace hd
