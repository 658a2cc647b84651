#pragma once
// Virtual axes and key codes. They come only from the on-screen controls, read once at the
// start of each frame, so every component sees the same input for the whole frame.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "key_code.h"

namespace hd {

class DeviceInput;
class OnScreenControl;

// What the controls report for one frame.
class InputFrame {
public:
    void add_axis(std::string_view name, float v);
    void hold(KeyCode k) { held[size_t(k)] = true; }
    void tap(KeyCode k) { tapped[size_t(k)] = true; }  // pressed and let go since the last frame

    std::vector<std::pair<std::string, float>> axes;
    std::array<bool, kKeyCodeCount> held{}, tapped{};
};

class InputSystem {
public:
    InputSystem();
    ~InputSystem();

    void begin_frame();  // the frame's axes and pressed / released edges

    float axis(std::string_view name) const;  // an unknown name is an error line, and 0
    bool key(KeyCode k) const { return held_[size_t(k)]; }
    bool key_down(KeyCode k) const { return down_[size_t(k)]; }  // pressed this frame
    bool key_up(KeyCode k) const { return up_[size_t(k)]; }      // released this frame

    // What the front ends and the driver feed: keyboard, mouse, touch, gamepad.
    DeviceInput& device() { return *device_; }

    // Kept by the controls themselves while active and enabled.
    void add_control(OnScreenControl* c);
    void remove_control(OnScreenControl* c);
    const std::vector<OnScreenControl*>& controls() const { return controls_; }

private:
    std::vector<OnScreenControl*> controls_;
    std::unique_ptr<DeviceInput> device_;
    InputFrame now_;
    std::array<bool, kKeyCodeCount> held_{}, down_{}, up_{};
    mutable std::vector<std::string> reported_;  // unknown axis names already logged
};

}  // namespace hd
