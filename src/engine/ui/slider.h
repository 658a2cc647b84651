#pragma once
// A horizontal slider: pressing or dragging along it sets its value between its bounds.
#include "../callback_list.h"
#include "../ref.h"
#include "rect_transform.h"
#include "selectable.h"

namespace hd {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;               // write through SetValue: it clamps and runs the change list
    Ref<RectTransform> fillRect;   // stretched from the left edge to the value
    Ref<RectTransform> handleRect; // placed at the value
    CallbackList onValueChanged;   // dynamic entries get the value (or the slider)

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalized() const;

    bool takes_drag() const override { return true; }
    void pointer_down(const PointerEvent& e) override;
    void pointer_drag(const PointerEvent& e) override;
    void Awake() override { SetValueWithoutNotify(value); }
    static void describe(Describe<Slider>& d);

private:
    float clamped(float v) const;
    void follow_pointer(const PointerEvent& e);
    void show();
};

}  // namespace hd
