/*
 * Turns a finger's offset from the centre, plus any device push, into two axes, and moves the knob
 * to match.
 */
#include "joystick.h"

#include <algorithm>

#include "../describe.h"
#include "../engine.h"
#include "../ui/ui_system.h"

namespace hd {

// Example: with range 0 a 200 by 120 rect gives 60 pixels; with range 50 at scale 2 it is 100.
float Joystick::travel(const Frame& f) const {
    if (range > 0) return range * f.scale.x;
    return std::min(std::abs(f.rect.w), std::abs(f.rect.h)) * 0.5f;
}

void Joystick::follow(const PointerEvent& e) {
    if (!usable()) return;
    float t = travel(e.frame);
    if (t <= 0) return;
    Vec2 v = (e.position - e.frame.rect.centre()) * (1.0f / t);
    float len = v.length();
    // Beyond full travel the direction is kept and the length cut to 1.
    stick_ = len > 1 ? v * (1.0f / len) : v;
}

Vec2 Joystick::value() const {
    Vec2 v = stick_ + device_push;
    // Clamped per axis, so two movement keys together can give (1, 1).
    return {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)};
}

void Joystick::feed(InputFrame& f) {
    Vec2 v = value();
    f.add_axis(horizontal_axis, v.x);
    f.add_axis(vertical_axis, v.y);
    if (RectTransform* h = handle.get())
        if (auto fr = Engine::get().ui().frame_of(object()); fr && fr->scale.x > 0)
            h->anchored_position = v * (travel(*fr) / fr->scale.x);
}

void Joystick::release() {
    stick_ = {};
    device_push = {};
    if (RectTransform* h = handle.get()) h->anchored_position = {};
}

void Joystick::describe(Describe<Joystick>& d) {
    d.base<UiBehaviour>();
    d.field("horizontalAxis", &Joystick::horizontal_axis).field("verticalAxis", &Joystick::vertical_axis);
    d.field("range", &Joystick::range).field("handle", &Joystick::handle);
    d.property(
        "value", [](Joystick& j) { return Value::of(j.value()); }, [](Joystick&, const Value&) { return false; });
}

}  // namespace hd
