#include "safe_area.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "../describe.h"
#include "../engine.h"
#include "ui_system.h"

namespace hd {

namespace {

// Trims from the left, right, bottom and top edges.
using Trim = std::array<float, 4>;

Rect trimmed(const Rect& r, const Trim& t) {
    return {r.x + t[0], r.y + t[2], std::max(0.0f, r.w - t[0] - t[1]), std::max(0.0f, r.h - t[2] - t[3])};
}

// Along one axis: the span of `room` [lo, lo + len] for a block of `block` centred as near `c`
// as the room allows, as wide as it can be while the block stays centred in it. No block: the room.
void centre_span(float lo, float len, float c, float block, float& out_lo, float& out_len) {
    out_lo = lo;
    out_len = len;
    if (block <= 0) return;
    const float h = std::min(block, len) / 2;
    const float m = std::clamp(c, lo + h, lo + len - h);
    const float half = std::min(m - lo, lo + len - m);
    out_lo = m - half;
    out_len = 2 * half;
}

// The part of `room` the contents are laid out in: a block of `block` screen pixels centred on
// the element's own centre where it fits clear, else moved off it only as far as the room makes it.
Rect centred(const Rect& room, const Rect& own, Vec2 block) {
    Rect r;
    centre_span(room.x, room.w, own.x + own.w / 2, block.x, r.x, r.w);
    centre_span(room.y, room.h, own.y + own.h / 2, block.y, r.y, r.h);
    return r;
}

float off_centre(const Rect& r, const Rect& own) {
    return std::abs(r.x + r.w / 2 - (own.x + own.w / 2)) + std::abs(r.y + r.h / 2 - (own.y + own.h / 2));
}

}  // namespace

Frame safe_frame(const Frame& own, Vec2 min_size, const std::vector<Rect>& reserved) {
    const Rect& p = own.rect;
    constexpr float kTouch = 1;  // pixels: a rectangle this near an edge stands on it
    // Per reserved rectangle over this one, the trims that each clear it.
    std::vector<std::vector<Trim>> ways;
    for (const Rect& r : reserved) {
        const Rect c = p.intersect(r);
        if (c.w <= kTouch || c.h <= kTouch) continue;
        const Trim all[4] = {Trim{c.x + c.w - p.x, 0, 0, 0}, Trim{0, p.x + p.w - c.x, 0, 0},
                             Trim{0, 0, c.y + c.h - p.y, 0}, Trim{0, 0, 0, p.y + p.h - c.y}};
        const bool on[4] = {c.x - p.x < kTouch, p.x + p.w - (c.x + c.w) < kTouch, c.y - p.y < kTouch,
                            p.y + p.h - (c.y + c.h) < kTouch};
        const bool any = on[0] || on[1] || on[2] || on[3];
        std::vector<Trim> w;
        for (int e = 0; e < 4; ++e)
            if (on[e] || !any) w.push_back(all[e]);
        ways.push_back(std::move(w));
    }
    const Vec2 need = mul(min_size, own.scale);  // screen pixels at full size
    auto shrink = [&](const Rect& r) {
        float s = 1;
        if (need.x > 0) s = std::min(s, r.w / need.x);
        if (need.y > 0) s = std::min(s, r.h / need.y);
        return s;
    };
    // Nothing over it: the whole, shrunk only if the screen itself is too small.
    if (ways.empty()) return {p, own.scale * std::max(0.0f, shrink(p))};
    Rect best{};
    float best_shrink = -1, best_off = 0, best_room = -1;
    // Every choice of one way per rectangle; a few banners make a handful of choices. Of those
    // that shrink the contents least, the one that keeps their block nearest the centre, then
    // the one that leaves the most room.
    const bool block = need.x > 0 || need.y > 0;
    std::vector<size_t> pick(ways.size(), 0);
    for (;;) {
        Trim t{};
        for (size_t i = 0; i < ways.size(); ++i)
            for (int e = 0; e < 4; ++e) t[e] = std::max(t[e], ways[i][pick[i]][e]);
        const Rect room = trimmed(p, t);
        const float s = shrink(room);
        const Rect r = centred(room, p, mul(need, Vec2{std::max(0.0f, s), std::max(0.0f, s)}));
        const float off = block ? off_centre(r, p) : 0, area = r.w * r.h;
        const bool less_shrunk = s > best_shrink + 1e-6f, as_shrunk = s > best_shrink - 1e-6f;
        if (less_shrunk ||
            (as_shrunk && (off < best_off - 0.5f || (off < best_off + 0.5f && area > best_room + 1e-3f)))) {
            best = r;
            best_shrink = s;
            best_off = off;
            best_room = area;
        }
        size_t i = 0;
        while (i < pick.size() && ++pick[i] == ways[i].size()) pick[i++] = 0;
        if (i == pick.size()) break;
    }
    return {best, own.scale * std::max(0.0f, best_shrink)};
}

void SafeArea::describe(Describe<SafeArea>& d) {
    d.base<UiBehaviour>();
    d.field("minSize", &SafeArea::min_size);
}

void ReservedArea::OnEnable() {
    if (Engine* e = Engine::current()) e->ui().add_reserved(this);
}

void ReservedArea::OnDisable() {
    UiBehaviour::OnDisable();
    if (Engine* e = Engine::current()) e->ui().remove_reserved(this);
}

void ReservedArea::describe(Describe<ReservedArea>& d) { d.base<UiBehaviour>(); }

}  // namespace hd
