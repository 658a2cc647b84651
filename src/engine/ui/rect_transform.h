#pragma once
// A UI element's rectangle relative to its parent's, in reference pixels of the canvas.
#include "ui_behaviour.h"

namespace hd {

class RectTransform : public UiBehaviour {
public:
    UiRole ui_role() const override { return UiRole::Rect; }
    Vec2 anchor_min{0.5f, 0.5f};  // fractions of the parent's rectangle
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};     // fraction of this rectangle that sits at the anchored position
    Vec2 anchored_position;     // pivot offset from the anchors' reference point
    Vec2 size_delta{100, 100};  // size beyond the anchors' span
    // Width over height to keep, 0 for none: the rectangle the anchors give is then grown
    // (`cover`: a backdrop fills the screen without stretching) or shrunk to that shape about
    // its centre, so a picture of the same shape shows undistorted on any screen.
    float aspect = 0;
    bool cover = true;
    // Placed in the whole of its parent even when the parent keeps its children to a safe area:
    // a backdrop, a dim or a fade, and what follows the camera (the aiming ring).
    bool whole_area = false;

    void set_size(Vec2 s) { size_delta = s; }
    static void describe(Describe<RectTransform>& d);
};

// The frame of a child placed in its parent's frame. Without a RectTransform the child fills
// the parent. `own_scale` is the child's local scale (x, y), applied about its pivot.
Frame place(const Frame& parent, const RectTransform* rt, Vec2 own_scale);

}  // namespace hd
