#pragma once
// Device input drives the on-screen controls, never the axes: this file is the whole mapping.
//   touch and mouse pointer  -> whatever UI element is under it (controls included)
//   W A S D and arrow keys   -> every visible joystick, as if its stick were pushed
//   gamepad left stick       -> every visible joystick
//   mouse motion             -> every visible look area
//   gamepad right stick      -> every visible look area, as axis values per frame
//   any other key            -> every visible control button of that key code
// So hiding the controls freezes the player whatever the device.
#include <array>
#include <string_view>
#include <vector>

#include "../math.h"
#include "key_code.h"

namespace hd {

class InputSystem;
class Object;
class OnScreenControl;

class DeviceInput {
public:
    explicit DeviceInput(InputSystem& input) : input_(input) {}

    void key(KeyCode k, bool down);  // keyboard keys and mouse buttons
    bool held(KeyCode k) const { return held_[size_t(k)]; }
    void mouse_motion(Vec2 pixels);  // relative motion

    // Pointers by id (0 the mouse, fingers from 1), in screen pixels from the bottom left.
    Object* pointer_down(int id, Vec2 p);
    void pointer_move(int id, Vec2 p);
    void pointer_up(int id, Vec2 p);
    Object* tap(Vec2 p, int id = 0);  // down and up at p

    void set_left_stick(Vec2 v) { left_stick_ = v; }   // each axis -1..1
    void set_right_stick(Vec2 v) { right_stick_ = v; }
    // Holds the device input behind a virtual axis ("Horizontal", "Vertical": the left stick;
    // "Mouse X", "Mouse Y": the right stick); 0 lets go. False for any other name.
    bool hold_axis(std::string_view name, float value);

    void release_all();  // the window lost focus

    // Start of each frame: the devices' state into the visible controls.
    void drive(const std::vector<OnScreenControl*>& controls);

private:
    Vec2 movement_keys() const;
    InputSystem& input_;
    std::array<bool, kKeyCodeCount> held_{}, pressed_since_drive_{}, tapped_{};
    Vec2 left_stick_, right_stick_;
};

}  // namespace hd
