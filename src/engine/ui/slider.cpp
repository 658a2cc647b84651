/*
 * Keeps a slider's value within its bounds and its fill and handle in step with it. Presses and
 * drags reach set_value through follow_pointer, and run-time property writes go there too; the
 * change list runs only when the clamped value differs from the old one. Scene loading writes the
 * raw field, which Awake then clamps without notifying.
 */
#include "slider.h"

#include <algorithm>
#include <cmath>

#include "../describe.h"
#include "change_list.h"
#include "scene_property.h"

namespace hd {

float Slider::clamped(float v) const {
    // std::clamp needs lo <= hi, so bounds given in reverse are put in order first.
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    v = std::clamp(v, lo, hi);
    return whole_numbers ? std::round(v) : v;
}

float Slider::normalized() const {
    return max_value == min_value ? 0.0f : std::clamp((value - min_value) / (max_value - min_value), 0.0f, 1.0f);
}

void Slider::set_value(float v) {
    float before = value;
    set_value_without_notify(v);
    if (value != before) invoke_change_list(on_value_changed, this, Value::of(value), Value::of(value));
}

void Slider::set_value_without_notify(float v) {
    value = clamped(v);
    show();
}

void Slider::show() {
    float n = normalized();
    if (RectTransform* f = fill_rect.get()) f->anchor_max.x = n;
    if (RectTransform* h = handle_rect.get()) h->anchor_min.x = h->anchor_max.x = n;
}

void Slider::follow_pointer(const PointerEvent& e) {
    if (!pressed_ || !is_interactable() || e.frame.rect.w <= 0) return;
    // On a track at x 100, 200 wide, a pointer at 150 gives 0.25; bounds 0 to 10 make that 2.5,
    // which whole_numbers rounds to 3.
    float t = std::clamp((e.position.x - e.frame.rect.x) / e.frame.rect.w, 0.0f, 1.0f);
    set_value(min_value + (max_value - min_value) * t);
}

void Slider::pointer_down(const PointerEvent& e) {
    // The base call goes first because follow_pointer reads pressed_.
    Selectable::pointer_down(e);
    follow_pointer(e);
}

void Slider::pointer_drag(const PointerEvent& e) { follow_pointer(e); }

void Slider::describe(Describe<Slider>& d) {
    d.base<Selectable>();
    d.field("minValue", &Slider::min_value).field("maxValue", &Slider::max_value);
    d.field("wholeNumbers", &Slider::whole_numbers);
    scene_property(d, "value", &Slider::value, &Slider::set_value);
    d.field("fillRect", &Slider::fill_rect).field("handleRect", &Slider::handle_rect);
    d.field("onValueChanged", &Slider::on_value_changed);
    d.property(
        "normalizedValue", [](Slider& s) { return Value::of(s.normalized()); },
        [](Slider& s, const Value& v) {
            if (!v.is_number()) return false;
            // A fraction outside 0 to 1 lands beyond the bounds and is clamped by set_value.
            s.set_value(s.min_value + (s.max_value - s.min_value) * float(v.as_number()));
            return true;
        });
    d.op("SetValue", &Slider::set_value).op("SetValueWithoutNotify", &Slider::set_value_without_notify);
}

}  // namespace hd
