#pragma once
// SDL's device events into the input model's DeviceInput: mouse, several fingers at once,
// keyboard and game controllers. Window coordinates become screen pixels from the bottom left
// (the drawable's size, larger than the window's on high-DPI screens).
#include <functional>
#include <map>

#include <SDL.h>

#include "engine/input/key_code.h"
#include "engine/math.h"

namespace hd {
class DeviceInput;
}

namespace hd::desktop {

struct ScreenMapping {
    int window_w = 1, window_h = 1;      // window units, as mouse events count
    int drawable_w = 1, drawable_h = 1;  // pixels
    // A mouse position in window units to screen pixels from the bottom left.
    Vec2 from_window(float x, float y) const;
    // A touch position (0..1 of the window, from the top left) to screen pixels.
    Vec2 from_touch(float x, float y) const;
    // Relative mouse motion to screen pixels, +Y up.
    Vec2 motion(float dx, float dy) const;
};

KeyCode key_from_sdl(SDL_Keycode k);  // None for keys the game does not use

// Game controller buttons as the input model's pad keys (what they do: key_bindings.h).
KeyCode key_from_controller(Uint8 button);

class DeviceEvents {
public:
    explicit DeviceEvents(DeviceInput& input) : input_(input) {}
    ~DeviceEvents();

    ScreenMapping screen;
    // Handles an event if it is device input; false for the others.
    bool handle(const SDL_Event& e);
    void focus_lost();  // lets go of everything held
    // Relative mouse mode on or off, as the input model asks; no turn from the switch itself.
    void capture(bool on);
    bool capturing() const { return captured_; }

    static constexpr float kStickDeadZone = 0.18f;

private:
    void controller_added(int joystick_index);
    void controller_removed(SDL_JoystickID id);
    int finger_pointer(SDL_FingerID f, bool create);

    DeviceInput& input_;
    std::map<SDL_FingerID, int> fingers_;  // SDL fingers to pointer ids 1, 2, ...
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    bool mouse_pressed_ = false;
    bool captured_ = false;
};

}  // namespace hd::desktop
