#pragma once
// A horizontal scroll view: its content slides sideways inside the view's own rectangle, which
// also clips what can be pressed. 0 shows the content's left end, 1 its right end.
#include "../callback_list.h"
#include "../ref.h"
#include "rect_transform.h"

namespace hd {

class ScrollRect : public UiBehaviour {
public:
    UiRole ui_role() const override { return UiRole::Scroll; }
    Ref<RectTransform> content;     // a descendant of the view
    float scroll = 0;               // horizontal normalized position; write through set_scroll
    CallbackList on_value_changed;  // dynamic entries get the position (or the view)

    void set_scroll(float s);
    void set_scroll_without_notify(float s);
    // How far the content is moved, in screen pixels, for a view and content of these widths.
    float content_shift(float view_width, float content_width) const;

    bool takes_pointer() const override { return true; }
    bool takes_drag() const override { return true; }
    void pointer_drag(const PointerEvent& e) override;
    void Awake() override { set_scroll_without_notify(scroll); }
    static void describe(Describe<ScrollRect>& d);
};

}  // namespace hd
