/*
 * Collects key, pointer and stick events as they arrive and hands the lasting state to the
 * on-screen controls when drive runs. A new press goes to a waiting listener if it is a keyboard
 * key, otherwise to the screen shortcuts and then to the menu focus. A press taken on the way is
 * marked consumed and drives no control until it is let go. Mouse motion and pointer events pass
 * straight on to the look areas and the UI. The captured flag, worked out again in drive, decides
 * whether input turns the view or works the menus.
 */
#include "device_input.h"

#include <algorithm>
#include <cmath>

#include "../engine.h"
#include "../ui/ui_system.h"
#include "control_button.h"
#include "input_system.h"
#include "joystick.h"
#include "look_area.h"

namespace hd {

namespace {

InputDevice device_of(KeyCode k) { return is_pad_key(k) ? InputDevice::Gamepad : InputDevice::KeyboardMouse; }

}  // namespace

void DeviceInput::key(KeyCode k, bool down) {
    if (k == KeyCode::None || k == KeyCode::Count) return;
    note(device_of(k));
    size_t i = size_t(k);
    if (down && listener_ && !is_mouse_key(k) && !is_pad_key(k)) {
        // The listener is moved out and cleared before the call, so it hears one key and may
        // itself start listening again. Marking the key consumed keeps the press that chose a
        // binding from also acting in the game.
        auto f = std::move(listener_);
        listener_ = nullptr;
        held_[i] = consumed_[i] = true;
        f(k == KeyCode::Escape ? KeyCode::None : k);
        return;
    }
    // A repeated down event for a key already held skips this block, so shortcuts and focus moves
    // happen once per press.
    if (down && !held_[i]) {
        pressed_since_drive_[i] = true;
        held_[i] = true;
        // The order matters for keys with two uses. PadA tries Interact first, then the focused
        // widget; while the pointer is captured and no Interact button is on offer, neither takes
        // it, so it stays unconsumed and jumps.
        if (press_shortcut(k) || navigate(k)) consumed_[i] = true;
        return;
    }
    // Set only for a press that began after the last drive. An older one was already passed on as
    // held, and a consumed one must not reach the controls.
    if (!down && held_[i] && pressed_since_drive_[i] && !consumed_[i]) tapped_[i] = true;
    if (!down) consumed_[i] = false;
    held_[i] = down;
}

// Escape backs out of a panel or dialog, else pauses or resumes; the pad's B backs out (and
// otherwise crouches), Start pauses; the interact key presses the in-world action on offer.
bool DeviceInput::press_shortcut(KeyCode k) {
    Engine* e = Engine::current();
    if (!e) return false;
    UiSystem& ui = e->ui();
    auto press = [&](std::string_view name) {
        Object* o = ui.shortcut_target(name);
        if (!o) return false;
        tap(ui.centre_of(o), kKeyPointer);
        return true;
    };
    if (k == KeyCode::Escape) return press("Back") || press("Pause");
    if (k == KeyCode::PadB) return press("Back");
    if (k == KeyCode::PadStart) return press("Pause") || press("Back");
    if (settings_.bindings.does(PlayerAction::Pause, k)) return press("Pause");
    if (settings_.bindings.does(PlayerAction::Interact, k) || (k == KeyCode::Mouse0 && captured_))
        return press("Interact");
    return false;
}

// Returns whether the UI took the key. On false the key stays free for the controls, so an arrow
// key can still walk.
bool DeviceInput::navigate(KeyCode k) {
    Engine* e = Engine::current();
    if (!e || captured_) return false;
    UiSystem& ui = e->ui();
    switch (k) {
        case KeyCode::UpArrow:
        case KeyCode::PadUp: return ui.move_focus({0, 1});
        case KeyCode::DownArrow:
        case KeyCode::PadDown: return ui.move_focus({0, -1});
        case KeyCode::LeftArrow:
        case KeyCode::PadLeft: return ui.move_focus({-1, 0});
        case KeyCode::RightArrow:
        case KeyCode::PadRight:
        case KeyCode::Tab: return ui.move_focus({1, 0});
        case KeyCode::Return:
        case KeyCode::PadA: return ui.press_focused();
        default: return false;
    }
}

void DeviceInput::pointer_hover(Vec2 p) {
    if (captured_) return;
    Engine& e = Engine::get();
    e.ui().clear_focus();  // the mouse took over from the keys
    e.ui().hover(p);
}

void DeviceInput::wheel(Vec2 p, float notches) {
    note(InputDevice::KeyboardMouse);
    if (!captured_) Engine::get().ui().scroll_at(p, notches);
}

// Scans every key code because an action answers to its bound key and to its fixed keys. The
// caller passes held_ or tapped_ as the set to search.
bool DeviceInput::action_held(PlayerAction a, const std::array<bool, kKeyCodeCount>& keys) const {
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (keys[size_t(i)] && !consumed_[size_t(i)] && settings_.bindings.does(a, KeyCode(i))) return true;
    return false;
}

// Opposite keys cancel: Right and Left together give 1 - 1 = 0. Forward is positive y.
Vec2 DeviceInput::movement_keys() const {
    auto on = [this](PlayerAction a) { return action_held(a, held_) ? 1.0f : 0.0f; };
    return {on(PlayerAction::Right) - on(PlayerAction::Left), on(PlayerAction::Forward) - on(PlayerAction::Backward)};
}

void DeviceInput::mouse_motion(Vec2 pixels) {
    if (!captured_) return;
    if (pixels.x != 0 || pixels.y != 0) note(InputDevice::KeyboardMouse);
    Vec2 m{pixels.x * settings_.mouse_sensitivity,
           pixels.y * settings_.mouse_sensitivity * (settings_.invert_look ? -1.0f : 1.0f)};
    for (OnScreenControl* c : input_.controls())
        if (auto* look = dynamic_cast<LookArea*>(c); look && look->usable()) look->add_motion(m);
}

Object* DeviceInput::pointer_down(int id, Vec2 p) {
    // A tap made by a key leaves the device and focus alone: key() has already noted the device,
    // and id 90 would otherwise count as a finger.
    if (id != kKeyPointer) {
        note(id == 0 ? InputDevice::KeyboardMouse : InputDevice::Touch);
        Engine::get().ui().clear_focus();
    }
    return Engine::get().ui().pointer_down(id, p);
}
void DeviceInput::pointer_move(int id, Vec2 p) { Engine::get().ui().pointer_move(id, p); }
void DeviceInput::pointer_up(int id, Vec2 p) { Engine::get().ui().pointer_up(id, p); }

Object* DeviceInput::tap(Vec2 p, int id) {
    Object* hit = pointer_down(id, p);
    pointer_up(id, p);
    return hit;
}

void DeviceInput::set_left_stick(Vec2 v) {
    if (v.x != 0 || v.y != 0) note(InputDevice::Gamepad);
    left_stick_ = v;
    // On a menu a firm push moves the focus once; the stick goes back to the middle between moves.
    constexpr float kPush = 0.6f;
    auto pushed = [](Vec2 s) { return std::fabs(s.x) >= kPush || std::fabs(s.y) >= kPush; };
    Engine* e = Engine::current();
    // Compares with the previous position, so a push counts only as it crosses 0.6. Going from 0.2
    // to 0.7 moves the focus, and going on to 0.9 does not.
    if (e && !captured_ && pushed(v) && !pushed(nav_stick_)) {
        // The larger axis wins, so one push never moves diagonally; a tie goes to the vertical.
        if (std::fabs(v.x) > std::fabs(v.y)) e->ui().move_focus({v.x > 0 ? 1.0f : -1.0f, 0});
        else e->ui().move_focus({0, v.y > 0 ? 1.0f : -1.0f});
    }
    // Recorded even while captured, so a stick already pushed when a menu opens does not move the
    // focus.
    nav_stick_ = v;
}

void DeviceInput::set_right_stick(Vec2 v) {
    if (v.x != 0 || v.y != 0) note(InputDevice::Gamepad);
    right_stick_ = v;
}

// Each name sets one axis and keeps the other, so Horizontal and Vertical can be held together.
bool DeviceInput::hold_axis(std::string_view name, float value) {
    if (name == "Horizontal") set_left_stick({value, left_stick_.y});
    else if (name == "Vertical") set_left_stick({left_stick_.x, value});
    else if (name == "Mouse X") set_right_stick({value, right_stick_.y});
    else if (name == "Mouse Y") set_right_stick({right_stick_.x, value});
    else return false;
    return true;
}

// Losing focus frees the pointer at once and drops held input, as the key releases may never
// arrive. Regaining it captures nothing until the next drive.
void DeviceInput::set_focused(bool focused) {
    focused_ = focused;
    if (!focused) {
        captured_ = false;
        release_all();
    }
}

void DeviceInput::release_all() {
    held_ = {};
    pressed_since_drive_ = {};
    tapped_ = {};
    consumed_ = {};
    left_stick_ = right_stick_ = {};
    Engine::get().ui().cancel_pointers();
}

void DeviceInput::drive(const std::vector<OnScreenControl*>& controls) {
    // Fetched first because the rest of the frame uses it. Key events between frames are matched
    // against the bindings read here.
    settings_ = settings_source_() ? settings_source_()() : InputSettings{};
    // A canvas over the play screen (an advert) frees the pointer, so its buttons can be clicked.
    bool looks = false;
    for (OnScreenControl* c : controls)
        if (auto* look = dynamic_cast<LookArea*>(c);
            look && look->usable() && !Engine::get().ui().covered_from_above(look->object()))
            looks = true;
    captured_ = looks && focused_;

    // May exceed 1, as with a key and the stick both pushed forward (1 + 1 = 2); Joystick::value
    // clamps it.
    Vec2 push = movement_keys() + left_stick_;
    Vec2 stick{right_stick_.x, right_stick_.y * (settings_.invert_look ? -1.0f : 1.0f)};
    for (OnScreenControl* c : controls) {
        if (auto* j = dynamic_cast<Joystick*>(c)) j->device_push = push;
        else if (auto* look = dynamic_cast<LookArea*>(c)) look->device_stick = stick;
        else if (auto* b = dynamic_cast<ControlButton*>(c)) {
            bool bound = false, held = false, tapped = false;
            for (int a = 0; a < kActionCount; ++a) {
                // Matches by the button's own key code, not the player's key. With Jump rebound to
                // J, pressing J drives the Space button and Space no longer does.
                if (control_key_of(PlayerAction(a)) != b->key) continue;
                bound = true;
                held = held || action_held(PlayerAction(a), held_);
                tapped = tapped || action_held(PlayerAction(a), tapped_);
            }
            if (!bound) {  // a key no action owns drives the control of its own code
                size_t i = size_t(b->key);
                held = held_[i] && !consumed_[i];
                tapped = tapped_[i];
            }
            b->device_held = held;
            b->device_tapped = tapped;
        }
    }
    // Cleared once the controls have been given them, so a tap is reported for one frame; held_
    // carries on until release.
    pressed_since_drive_ = {};
    tapped_ = {};
}

}  // namespace hd
