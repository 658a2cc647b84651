#include "slider.h"

#include <algorithm>
#include <cmath>

#include "../describe.h"
#include "change_list.h"
#include "scene_property.h"

namespace hd {

float Slider::clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalized() const {
    return maxValue == minValue ? 0.0f : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float v) {
    float before = value;
    SetValueWithoutNotify(v);
    if (value != before) invoke_change_list(onValueChanged, this, Value::of(value), Value::of(value));
}

void Slider::SetValueWithoutNotify(float v) {
    value = clamped(v);
    show();
}

void Slider::show() {
    float n = normalized();
    if (RectTransform* f = fillRect.get()) f->anchorMax.x = n;
    if (RectTransform* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = n;
}

void Slider::follow_pointer(const PointerEvent& e) {
    if (!pressed_ || !IsInteractable() || e.frame.rect.w <= 0) return;
    float t = std::clamp((e.position.x - e.frame.rect.x) / e.frame.rect.w, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointer_down(const PointerEvent& e) {
    Selectable::pointer_down(e);
    follow_pointer(e);
}

void Slider::pointer_drag(const PointerEvent& e) { follow_pointer(e); }

void Slider::describe(Describe<Slider>& d) {
    d.base<Selectable>();
    d.field("minValue", &Slider::minValue).field("maxValue", &Slider::maxValue);
    d.field("wholeNumbers", &Slider::wholeNumbers);
    scene_property(d, "value", &Slider::value, &Slider::SetValue);
    d.field("fillRect", &Slider::fillRect).field("handleRect", &Slider::handleRect);
    d.field("onValueChanged", &Slider::onValueChanged);
    d.property("normalizedValue", [](Slider& s) { return Value::of(s.normalized()); },
               [](Slider& s, const Value& v) {
                   if (!v.is_number()) return false;
                   s.SetValue(s.minValue + (s.maxValue - s.minValue) * float(v.as_number()));
                   return true;
               });
    d.op("SetValue", &Slider::SetValue).op("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace hd
