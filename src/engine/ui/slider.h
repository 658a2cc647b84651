#pragma once
// A horizontal slider: pressing or dragging along it sets its value between its bounds.
#include "../callback_list.h"
#include "../ref.h"
#include "rect_transform.h"
#include "selectable.h"

namespace hd {

class Slider : public Selectable {
public:
    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    float value = 0;                 // write through set_value: it clamps and runs the change list
    Ref<RectTransform> fill_rect;    // stretched from the left edge to the value
    Ref<RectTransform> handle_rect;  // placed at the value
    CallbackList on_value_changed;   // dynamic entries get the value (or the slider)

    void set_value(float v);
    void set_value_without_notify(float v);
    float normalized() const;

    bool takes_drag() const override { return true; }
    void pointer_down(const PointerEvent& e) override;
    void pointer_drag(const PointerEvent& e) override;
    void Awake() override { set_value_without_notify(value); }
    static void describe(Describe<Slider>& d);

private:
    float clamped(float v) const;
    void follow_pointer(const PointerEvent& e);
    void show();
};

}  // namespace hd
