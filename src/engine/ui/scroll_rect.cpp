#include "scroll_rect.h"

#include <algorithm>

#include "../describe.h"
#include "../engine.h"
#include "change_list.h"
#include "scene_property.h"
#include "ui_system.h"

namespace hd {

void ScrollRect::SetScroll(float s) {
    float before = scroll;
    SetScrollWithoutNotify(s);
    if (scroll != before) invoke_change_list(onValueChanged, this, Value::of(scroll), Value::of(scroll));
}

void ScrollRect::SetScrollWithoutNotify(float s) { scroll = std::clamp(s, 0.0f, 1.0f); }

float ScrollRect::content_shift(float view_width, float content_width) const {
    return -std::max(0.0f, content_width - view_width) * scroll;
}

void ScrollRect::pointer_drag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c || e.delta.x == 0) return;
    auto cf = Engine::get().ui().frame_of(c->object());
    if (!cf) return;
    float overflow = cf->rect.w - e.frame.rect.w;
    if (overflow <= 0) return;
    SetScroll(scroll - e.delta.x / overflow);  // the content follows the finger
}

void ScrollRect::describe(Describe<ScrollRect>& d) {
    d.base<UiBehaviour>();
    d.field("content", &ScrollRect::content);
    scene_property(d, "scroll", &ScrollRect::scroll, &ScrollRect::SetScroll);
    d.field("onValueChanged", &ScrollRect::onValueChanged);
    d.op("SetScroll", &ScrollRect::SetScroll).op("SetScrollWithoutNotify", &ScrollRect::SetScrollWithoutNotify);
}

}  // namespace hd
