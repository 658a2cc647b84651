/*
 * Turns SDL events into calls on the game's device input: keys, pointers, wheel and sticks.
 * handle() takes one event at a time and tells its caller whether it was used. Positions pass
 * through `screen`, which must hold the current window and drawable sizes, and come out in
 * drawable pixels counted from the bottom edge. The pressed mouse button, the finger ids and the
 * open controllers are kept between events, so a move or release is matched to the press before
 * it. capture() and focus_lost() come from the frame loop and change how later events are read.
 */
#include "device_events.h"

#include <cmath>

#include "engine/input/device_input.h"
#include "engine/log.h"

namespace hd::desktop {

// Scales window units to pixels and flips y. With a 1280x720 window on a 2560x1440 drawable, (100,
// 50) becomes (200, 1340). The max() keeps a zero window size from dividing by zero.
Vec2 ScreenMapping::from_window(float x, float y) const {
    const float sx = float(drawable_w) / float(std::max(window_w, 1)),
                sy = float(drawable_h) / float(std::max(window_h, 1));
    return {x * sx, float(drawable_h) - y * sy};
}

// SDL gives touches as fractions of the window, y down, so no window size is needed: y 0.25 on a
// height of 1440 gives 1080.
Vec2 ScreenMapping::from_touch(float x, float y) const { return {x * float(drawable_w), (1 - y) * float(drawable_h)}; }

// A distance, not a place: scaled like from_window, but y only changes its sign and is not taken
// from the height.
Vec2 ScreenMapping::motion(float dx, float dy) const {
    const float sx = float(drawable_w) / float(std::max(window_w, 1)),
                sy = float(drawable_h) / float(std::max(window_h, 1));
    return {dx * sx, -dy * sy};
}

KeyCode key_from_sdl(SDL_Keycode k) {
    // The offsets need A to Z, and Alpha0 to Alpha9 below, to be consecutive in KeyCode, as they
    // are in SDL.
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + int(k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + int(k - SDLK_0));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

KeyCode key_from_controller(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::PadA;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::PadB;
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return KeyCode::PadY;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::PadBack;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return KeyCode::PadRightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::PadRight;
        default: return KeyCode::None;
    }
}

namespace {
KeyCode mouse_key(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        default: return KeyCode::None;
    }
}

// Works on one axis. With a dead zone of 0.2, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The
// min() is for the raw value -32768, which is slightly past -1.
float stick(Sint16 raw) {
    float v = float(raw) / 32767.f;
    float a = std::fabs(v);
    if (a < DeviceEvents::kStickDeadZone) return 0;
    // Rescaled past the dead zone, so a light push starts from zero rather than jumping.
    return std::copysign(std::min(1.f, (a - DeviceEvents::kStickDeadZone) / (1 - DeviceEvents::kStickDeadZone)), v);
}
}  // namespace

// Must run before SDL's controller subsystem is shut down; the front end destroys its parts first
// for that reason.
DeviceEvents::~DeviceEvents() {
    for (auto& [_, c] : controllers_) SDL_GameControllerClose(c);
}

int DeviceEvents::finger_pointer(SDL_FingerID f, bool create) {
    auto it = fingers_.find(f);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Starts at 1 because the mouse is pointer 0.
    int id = 1;  // the lowest free id, so ids stay small however many touches come and go
    // The map is ordered by finger, not by id, so each bump of the id starts the search over. With
    // ids 1 and 3 in use, 1 is taken, 2 is not, and 2 is given.
    for (bool taken = true; taken;) {
        taken = false;
        for (auto& [_, v] : fingers_)
            if (v == id) {
                taken = true;
                ++id;
                break;
            }
    }
    fingers_[f] = id;
    return id;
}

void DeviceEvents::controller_added(int index) {
    if (!SDL_IsGameController(index)) return;
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) return;
    // The added event carries a device index, while removal and axis events carry the instance id,
    // so the map is keyed by the latter.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // Opening a controller that is already open adds a reference to it; this close gives that one
    // back.
    if (controllers_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    controllers_[id] = c;
    const char* name = SDL_GameControllerName(c);
    Log::info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void DeviceEvents::controller_removed(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    // No axis event will follow from the unplugged controller, so its last tilt would otherwise
    // stay.
    input_.set_left_stick({});
    input_.set_right_stick({});
}

void DeviceEvents::capture(bool on) {
    // Called every frame: without this return the flush below would discard the motion of every
    // frame.
    if (on == captured_) return;
    captured_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    // The pointer's travel while it was free, and the warp into relative mode, are not a turn.
    SDL_FlushEvent(SDL_MOUSEMOTION);
}

void DeviceEvents::focus_lost() {
    // A later move or release of a finger forgotten here finds no id and is dropped.
    fingers_.clear();
    mouse_pressed_ = false;
    input_.release_all();
}

// False leaves the event to the caller, which handles quitting and window changes itself.
bool DeviceEvents::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Key repeats are swallowed, so a held key is one press.
            if (e.key.repeat) return true;
            KeyCode k = key_from_sdl(e.key.keysym.sym);
            if (k != KeyCode::None) input_.key(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // the finger events carry it
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            input_.key(mouse_key(e.button.button), down);
            // A captured pointer has no place on the screen: its left button is the interact key.
            if (e.button.button == SDL_BUTTON_LEFT && !(input_.captured() && !mouse_pressed_)) {
                Vec2 p = screen.from_window(float(e.button.x), float(e.button.y));
                if (down) {
                    input_.pointer_down(0, p);
                    mouse_pressed_ = true;
                } else if (mouse_pressed_) {
                    // Reached even when capture began during the press, so that pointer is still
                    // released. A release whose press was forgotten on focus loss sends nothing.
                    input_.pointer_up(0, p);
                    mouse_pressed_ = false;
                }
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            input_.mouse_motion(screen.motion(float(e.motion.xrel), float(e.motion.yrel)));
            // Tests the mode last applied to SDL, since in relative mode the position means
            // nothing.
            if (!captured_) input_.pointer_hover(screen.from_window(float(e.motion.x), float(e.motion.y)));
            if (mouse_pressed_) input_.pointer_move(0, screen.from_window(float(e.motion.x), float(e.motion.y)));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            float dy = float(e.wheel.y), dx = float(e.wheel.x);
            // Undoes the system's reversed scrolling. One notch down is then dy = -1, and dx - dy
            // passes +1.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy, dx = -dx;
            // Down the wheel, or to the right, goes on along a list.
            input_.wheel(screen.from_window(float(x), float(y)), dx - dy);
            return true;
        }
        case SDL_FINGERDOWN: {
            int id = finger_pointer(e.tfinger.fingerId, true);
            input_.pointer_down(id, screen.from_touch(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERMOTION: {
            int id = finger_pointer(e.tfinger.fingerId, false);
            if (id > 0) input_.pointer_move(id, screen.from_touch(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERUP: {
            int id = finger_pointer(e.tfinger.fingerId, false);
            if (id > 0) {
                input_.pointer_up(id, screen.from_touch(e.tfinger.x, e.tfinger.y));
                // Frees the id for the next finger.
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: controller_added(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: controller_removed(e.cdevice.which); return true;
        case SDL_CONTROLLERAXISMOTION: {
            auto it = controllers_.find(e.caxis.which);
            if (it == controllers_.end()) return true;
            SDL_GameController* c = it->second;
            // The event names one axis but the setters take both, so all are read afresh. With
            // several controllers, the last one moved decides.
            auto axis = [c](SDL_GameControllerAxis a) { return stick(SDL_GameControllerGetAxis(c, a)); };
            // Pushing a stick away counts as up, which SDL reports as negative.
            input_.set_left_stick({axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
            input_.set_right_stick({axis(SDL_CONTROLLER_AXIS_RIGHTX), -axis(SDL_CONTROLLER_AXIS_RIGHTY)});
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            KeyCode k = key_from_controller(e.cbutton.button);
            if (k != KeyCode::None) input_.key(k, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        default: return false;
    }
}

}  // namespace hd::desktop
