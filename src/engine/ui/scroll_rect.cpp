/*
 * Turns horizontal drags into a position from 0 to 1, and that position into the pixel shift the
 * UI layout gives the content.
 */
#include "scroll_rect.h"

#include <algorithm>

#include "../describe.h"
#include "../engine.h"
#include "change_list.h"
#include "scene_property.h"
#include "ui_system.h"

namespace hd {

void ScrollRect::set_scroll(float s) {
    float before = scroll;
    set_scroll_without_notify(s);
    // The clamped result is what gets compared, so pushing further past an end runs no callbacks.
    if (scroll != before) invoke_change_list(on_value_changed, this, Value::of(scroll), Value::of(scroll));
}

void ScrollRect::set_scroll_without_notify(float s) { scroll = std::clamp(s, 0.0f, 1.0f); }

float ScrollRect::content_shift(float view_width, float content_width) const {
    // With a view 400 wide, content 1000 wide and scroll 0.5 the shift is -300; content that fits
    // is not shifted.
    return -std::max(0.0f, content_width - view_width) * scroll;
}

void ScrollRect::pointer_drag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c || e.delta.x == 0) return;
    auto cf = Engine::get().ui().frame_of(c->object());
    if (!cf) return;
    float overflow = cf->rect.w - e.frame.rect.w;
    if (overflow <= 0) return;
    // With an overflow of 600, a drag of -60 pixels raises scroll by 0.1, which moves the content
    // 60 pixels left.
    set_scroll(scroll - e.delta.x / overflow);  // the content follows the finger
}

void ScrollRect::describe(Describe<ScrollRect>& d) {
    d.base<UiBehaviour>();
    d.field("content", &ScrollRect::content);
    scene_property(d, "scroll", &ScrollRect::scroll, &ScrollRect::set_scroll);
    d.field("onValueChanged", &ScrollRect::on_value_changed);
    d.op("SetScroll", &ScrollRect::set_scroll).op("SetScrollWithoutNotify", &ScrollRect::set_scroll_without_notify);
}

}  // namespace hd
