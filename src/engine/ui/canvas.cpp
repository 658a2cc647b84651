/*
 * Works out a UI root's scale and its place in the draw order, and keeps it registered with the
 * current engine's UI system between enabling and disabling.
 */
#include "canvas.h"

#include <algorithm>

#include "../describe.h"
#include "../engine.h"
#include "ui_system.h"

namespace hd {

namespace {
long long g_canvas_sequence = 0;
}

// A reference of 1920 x 1080 on a 1600 x 1200 screen gives fy 1.11 and fx 0.83: MatchHeight
// returns 1.11, Shrink 0.83. A reference side of zero or less counts as factor 1, avoiding the
// division.
float Canvas::scale_factor(int w, int h) const {
    float fy = reference_resolution.y > 0 ? float(h) / reference_resolution.y : 1.0f;
    if (scale_mode == CanvasScale::MatchHeight) return fy;
    float fx = reference_resolution.x > 0 ? float(w) / reference_resolution.x : 1.0f;
    return std::min(fx, fy);
}

bool Canvas::draws_before(const Canvas& o) const {
    if (overlay != o.overlay) return !overlay;
    if (sort_order != o.sort_order) return sort_order < o.sort_order;
    // Numbers rise with each Awake, so of two otherwise equal canvases the later one draws on top.
    return sequence_ < o.sequence_;
}

void Canvas::Awake() { sequence_ = ++g_canvas_sequence; }

void Canvas::OnEnable() {
    if (Engine* e = Engine::current()) e->ui().add_canvas(this);
}

void Canvas::OnDisable() {
    UiBehaviour::OnDisable();
    if (Engine* e = Engine::current()) e->ui().remove_canvas(this);
}

void Canvas::describe(Describe<Canvas>& d) {
    d.base<UiBehaviour>();
    d.field("referenceResolution", &Canvas::reference_resolution).field("scaleMode", &Canvas::scale_mode);
    d.field("sortOrder", &Canvas::sort_order).field("overlay", &Canvas::overlay);
    d.property(
        "scaleFactor",
        [](Canvas& c) {
            Engine& e = Engine::get();
            return Value::of(c.scale_factor(e.screen_width(), e.screen_height()));
        },
        [](Canvas&, const Value&) { return false; });
}

}  // namespace hd
