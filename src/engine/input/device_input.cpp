#include "device_input.h"

#include "../engine.h"
#include "../ui/ui_system.h"
#include "control_button.h"
#include "input_system.h"
#include "joystick.h"
#include "look_area.h"

namespace hd {

namespace {

bool moves(KeyCode k) {
    switch (k) {
        case KeyCode::W: case KeyCode::A: case KeyCode::S: case KeyCode::D:
        case KeyCode::UpArrow: case KeyCode::DownArrow: case KeyCode::LeftArrow: case KeyCode::RightArrow: return true;
        default: return false;
    }
}

}  // namespace

void DeviceInput::key(KeyCode k, bool down) {
    if (k == KeyCode::None || k == KeyCode::Count) return;
    size_t i = size_t(k);
    if (down && !held_[i]) pressed_since_drive_[i] = true;
    if (!down && held_[i] && pressed_since_drive_[i]) tapped_[i] = true;
    held_[i] = down;
}

Vec2 DeviceInput::movement_keys() const {
    auto on = [this](KeyCode k) { return held_[size_t(k)] ? 1.0f : 0.0f; };
    return {std::min(1.0f, on(KeyCode::D) + on(KeyCode::RightArrow)) - std::min(1.0f, on(KeyCode::A) + on(KeyCode::LeftArrow)),
            std::min(1.0f, on(KeyCode::W) + on(KeyCode::UpArrow)) - std::min(1.0f, on(KeyCode::S) + on(KeyCode::DownArrow))};
}

void DeviceInput::mouse_motion(Vec2 pixels) {
    for (OnScreenControl* c : input_.controls())
        if (auto* look = dynamic_cast<LookArea*>(c); look && look->usable()) look->add_motion(pixels);
}

Object* DeviceInput::pointer_down(int id, Vec2 p) { return Engine::get().ui().pointer_down(id, p); }
void DeviceInput::pointer_move(int id, Vec2 p) { Engine::get().ui().pointer_move(id, p); }
void DeviceInput::pointer_up(int id, Vec2 p) { Engine::get().ui().pointer_up(id, p); }

Object* DeviceInput::tap(Vec2 p, int id) {
    Object* hit = pointer_down(id, p);
    pointer_up(id, p);
    return hit;
}

bool DeviceInput::hold_axis(std::string_view name, float value) {
    if (name == "Horizontal") left_stick_.x = value;
    else if (name == "Vertical") left_stick_.y = value;
    else if (name == "Mouse X") right_stick_.x = value;
    else if (name == "Mouse Y") right_stick_.y = value;
    else return false;
    return true;
}

void DeviceInput::release_all() {
    held_ = {};
    pressed_since_drive_ = {};
    tapped_ = {};
    left_stick_ = right_stick_ = {};
    Engine::get().ui().cancel_pointers();
}

void DeviceInput::drive(const std::vector<OnScreenControl*>& controls) {
    Vec2 push = movement_keys() + left_stick_;
    for (OnScreenControl* c : controls) {
        if (auto* j = dynamic_cast<Joystick*>(c)) j->device_push = push;
        else if (auto* look = dynamic_cast<LookArea*>(c)) look->device_stick = right_stick_;
        else if (auto* b = dynamic_cast<ControlButton*>(c); b && !moves(b->key)) {
            b->device_held = held_[size_t(b->key)];
            b->device_tapped = tapped_[size_t(b->key)];
        }
    }
    pressed_since_drive_ = {};
    tapped_ = {};
}

}  // namespace hd
