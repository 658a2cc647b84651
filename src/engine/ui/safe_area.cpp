#include "safe_area.h"

#include <algorithm>
#include <array>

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
    Trim best{};
    float best_shrink = -1, best_room = -1;
    // Every choice of one way per rectangle; a few banners make a handful of choices.
    std::vector<size_t> pick(ways.size(), 0);
    for (;;) {
        Trim t{};
        for (size_t i = 0; i < ways.size(); ++i)
            for (int e = 0; e < 4; ++e) t[e] = std::max(t[e], ways[i][pick[i]][e]);
        const Rect r = trimmed(p, t);
        const float s = shrink(r), room = r.w * r.h;
        if (s > best_shrink + 1e-6f || (s > best_shrink - 1e-6f && room > best_room + 1e-3f)) {
            best = t;
            best_shrink = s;
            best_room = room;
        }
        size_t i = 0;
        while (i < pick.size() && ++pick[i] == ways[i].size()) pick[i++] = 0;
        if (i == pick.size()) break;
    }
    const float s = std::max(0.0f, best_shrink);
    return {trimmed(p, best), own.scale * s};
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
