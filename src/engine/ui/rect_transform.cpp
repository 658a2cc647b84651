/*
 * Turns anchors, pivot, offset and size into a screen rectangle inside the parent's frame, and
 * passes the combined scale down for the next level.
 */
#include "rect_transform.h"

#include "../describe.h"

namespace hd {

Frame place(const Frame& parent, const RectTransform* rt, Vec2 own_scale) {
    const Rect& p = parent.rect;
    Vec2 amin{0, 0}, amax{1, 1}, pivot{0.5f, 0.5f}, offset, delta;
    if (rt)
        amin = rt->anchor_min, amax = rt->anchor_max, pivot = rt->pivot, offset = rt->anchored_position,
        delta = rt->size_delta;
    Vec2 lo = p.min() + mul(p.size(), amin);
    Vec2 hi = p.min() + mul(p.size(), amax);
    // Anchors that meet span nothing, so a delta of 100 at parent scale 1.5 gives 150 pixels.
    Vec2 size = mul((hi - lo) + mul(delta, parent.scale), own_scale);
    if (rt && rt->aspect > 0 && size.x > 0 && size.y > 0) {
        const bool wider = size.x / size.y > rt->aspect;
        // For 1600 x 900 and aspect 2, `cover` widens to 1800 x 900; without it the height drops
        // to 800.
        if (wider == rt->cover) size.y = size.x / rt->aspect;
        else size.x = size.y * rt->aspect;
    }
    // The pivot point ignores the element's own scale and aspect, so both resize the rectangle
    // around it.
    Vec2 at = lo + mul(hi - lo, pivot) + mul(offset, parent.scale);
    Vec2 min = at - mul(size, pivot);
    return {{min.x, min.y, size.x, size.y}, mul(parent.scale, own_scale)};
}

void RectTransform::describe(Describe<RectTransform>& d) {
    d.base<UiBehaviour>();
    d.field("anchorMin", &RectTransform::anchor_min).field("anchorMax", &RectTransform::anchor_max);
    d.field("pivot", &RectTransform::pivot).field("anchoredPosition", &RectTransform::anchored_position);
    d.field("sizeDelta", &RectTransform::size_delta);
    d.field("aspect", &RectTransform::aspect).field("cover", &RectTransform::cover);
    d.field("wholeArea", &RectTransform::whole_area);
}

}  // namespace hd
