#pragma once
// Device input drives the on-screen controls, never the axes: this file is the whole mapping.
//   touch and mouse pointer  -> whatever UI element is under it (controls included), while the
//                               pointer is free
//   movement keys, D-pad     -> every visible joystick, as if its stick were pushed
//   gamepad left stick       -> every visible joystick
//   mouse motion (captured)  -> every visible look area
//   gamepad right stick      -> every visible look area, as axis values per frame
//   action keys              -> every visible control button of the action's key code
//   interact, pause, back    -> the topmost reachable button with that shortcut, as a tap on it
//   arrows, D-pad, stick     -> the focus, while the pointer is free (menus, panels); Return
//                               and A press the focused widget; the wheel scrolls lists
// Keys are the player's bindings (key_bindings.h). So hiding the controls freezes the player
// whatever the device.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "../enum_names.h"
#include "../math.h"
#include "key_bindings.h"
#include "key_code.h"

namespace hd {

class InputSystem;
class Object;
class OnScreenControl;

// The kind of device the player used last; hints name its controls.
enum class InputDevice { Touch, KeyboardMouse, Gamepad };
template <>
struct EnumNames<InputDevice> {
    static constexpr std::pair<InputDevice, const char*> list[] = {{InputDevice::Touch, "Touch"},
                                                                   {InputDevice::KeyboardMouse, "KeyboardMouse"},
                                                                   {InputDevice::Gamepad, "Gamepad"}};
};

class DeviceInput {
public:
    explicit DeviceInput(InputSystem& input) : input_(input) {}

    void key(KeyCode k, bool down);  // keyboard keys, mouse buttons and the pad's buttons
    bool held(KeyCode k) const { return held_[size_t(k)]; }
    void mouse_motion(Vec2 pixels);  // relative motion; turns the view while the pointer is captured

    // Pointers by id (0 the mouse, fingers from 1), in screen pixels from the bottom left.
    Object* pointer_down(int id, Vec2 p);
    void pointer_move(int id, Vec2 p);
    void pointer_up(int id, Vec2 p);
    Object* tap(Vec2 p, int id = 0);    // down and up at p
    void pointer_hover(Vec2 p);         // the free mouse over the screen
    void wheel(Vec2 p, float notches);  // the mouse wheel at p; positive scrolls right

    // The next keyboard key pressed goes to `f` instead of the game (None for Escape, which
    // cancels): a settings page rebinding a key listens this way.
    void listen_for_key(std::function<void(KeyCode)> f) { listener_ = std::move(f); }
    bool listening() const { return bool(listener_); }

    void set_left_stick(Vec2 v);  // each axis -1..1
    void set_right_stick(Vec2 v);
    // Holds the device input behind a virtual axis ("Horizontal", "Vertical": the left stick;
    // "Mouse X", "Mouse Y": the right stick); 0 lets go. False for any other name.
    bool hold_axis(std::string_view name, float value);

    void release_all();  // the window lost focus

    // The pointer is captured (hidden, relative motion only) while the player walks: a look
    // area is shown and the window has the focus. Panels, dialogs, cutscenes and the menu hide
    // the look area, and so free the pointer.
    bool captured() const { return captured_; }
    void set_focused(bool focused);
    InputDevice last_device() const { return last_; }
    void set_last_device(InputDevice d) { last_ = d; }
    const KeyBindings& bindings() const { return settings_.bindings; }
    float mouse_sensitivity() const { return settings_.mouse_sensitivity; }
    bool invert_look() const { return settings_.invert_look; }
    // The player's settings come from the game, which keeps them: it installs one source,
    // asked as the controls are driven each frame (without one, the defaults).
    static void set_settings_source(std::function<InputSettings()> source) { settings_source_() = std::move(source); }

    // Start of each frame: the player's settings, the pointer capture, and the devices' state
    // into the visible controls.
    void drive(const std::vector<OnScreenControl*>& controls);

    static constexpr int kKeyPointer = 90;  // the pointer id of the taps that keys make

private:
    Vec2 movement_keys() const;
    bool action_held(PlayerAction a, const std::array<bool, kKeyCodeCount>& keys) const;
    bool press_shortcut(KeyCode k);
    bool navigate(KeyCode k);  // menus: arrows, the D-pad and Tab move the focus, Return and A press
    void note(InputDevice d) { last_ = d; }

    InputSystem& input_;
    std::array<bool, kKeyCodeCount> held_{}, pressed_since_drive_{}, tapped_{};
    std::array<bool, kKeyCodeCount> consumed_{};  // pressed a button on the screen: drives nothing until let go
    Vec2 left_stick_, right_stick_;
    InputSettings settings_;
    static std::function<InputSettings()>& settings_source_() {
        static std::function<InputSettings()> source;
        return source;
    }
    bool focused_ = true, captured_ = false;
    InputDevice last_ = InputDevice::KeyboardMouse;
    std::function<void(KeyCode)> listener_;
    Vec2 nav_stick_;  // the left stick's last push while it moves the focus
};

}  // namespace hd
