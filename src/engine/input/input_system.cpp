/*
 * Builds each frame's input from the on-screen controls: drive loads device state into them, then
 * they feed a fresh InputFrame, and comparing it with the last frame gives the key edges.
 */
#include "input_system.h"

#include <algorithm>

#include "../log.h"
#include "device_input.h"
#include "on_screen_control.h"

namespace hd {

namespace {
const char* const kStandardAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
}

void InputFrame::add_axis(std::string_view name, float v) {
    // Controls sharing an axis add up, and the sum is not clamped here.
    for (auto& [n, value] : axes)
        if (n == name) {
            value += v;
            return;
        }
    axes.emplace_back(std::string(name), v);
}

InputSystem::InputSystem() : device_(std::make_unique<DeviceInput>(*this)) {
    for (const char* a : kStandardAxes) now_.add_axis(a, 0);
}

// Defined here because the header only declares DeviceInput, and unique_ptr needs the full type to
// delete it.
InputSystem::~InputSystem() = default;

void InputSystem::begin_frame() {
    InputFrame f;
    for (auto& [name, _] : now_.axes) f.add_axis(name, 0);  // names stay known once seen
    // Works on a copy, so a control added or removed meanwhile does not upset the loop.
    auto controls = controls_;
    device_->drive(controls);
    for (OnScreenControl* c : controls)
        if (c->alive() && c->usable()) c->feed(f);
    for (int i = 0; i < kKeyCodeCount; ++i) {
        // A tap on a key that was up and stays up gives down and up in the same frame, while key()
        // stays false.
        bool was = held_[size_t(i)], is = f.held[size_t(i)], brief = f.tapped[size_t(i)] && !was && !is;
        down_[size_t(i)] = (is && !was) || brief;
        up_[size_t(i)] = (!is && was) || brief;
        held_[size_t(i)] = is;
    }
    now_ = std::move(f);
}

float InputSystem::axis(std::string_view name) const {
    for (auto& [n, v] : now_.axes)
        if (n == name) return v;
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        Log::error("Input axis " + std::string(name) + " is not set up");
    }
    return 0;
}

void InputSystem::add_control(OnScreenControl* c) {
    if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) controls_.push_back(c);
}

void InputSystem::remove_control(OnScreenControl* c) { std::erase(controls_, c); }

}  // namespace hd
