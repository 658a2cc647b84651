#pragma once
// An on-screen button for a key code: the key is held while a finger presses it or the device
// key of the same code is down.
#include "key_code.h"
#include "on_screen_control.h"

namespace hd {

class ControlButton : public OnScreenControl {
public:
    KeyCode key = KeyCode::Space;

    bool device_held = false;    // from the devices, each frame
    bool device_tapped = false;  // the device key went down and up since the last frame
    bool held() const { return finger_ || device_held; }

    void feed(InputFrame& f) override;
    void release() override;
    void pointer_down(const PointerEvent&) override;
    void pointer_up(const PointerEvent&, bool) override;
    void pointer_cancel() override { finger_ = false; }
    static void describe(Describe<ControlButton>& d);

private:
    bool finger_ = false;
    bool pressed_since_feed_ = false;
    bool tapped_ = false;  // pressed and let go between two frames
};

}  // namespace hd
