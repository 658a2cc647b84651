#pragma once
// Screen rectangles of the UI, in pixels from the bottom-left corner of the screen, +Y up.
#include <algorithm>

#include "../math.h"

namespace hd {

inline Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + w, y + h}; }
    Vec2 size() const { return {w, h}; }
    Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Rect intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where an element lies and how many screen pixels one reference pixel is, per axis
// (the canvas scale times the local scales on the way down).
struct Frame {
    Rect rect;
    Vec2 scale{1, 1};
};

}  // namespace hd
