/*
 * Works out where each UI element lies on screen and which one a point reaches. layout walks every
 * active root canvas depth first into nodes_, handing frames, clip rectangles and group settings
 * down to the children; hit_index then reads that list backwards, so what was laid out last wins.
 * frame_of finds the frame of a single object by climbing its parents instead, without using
 * nodes_. The two routes must apply the same safe area and scroll rules, or presses and reported
 * positions would disagree.
 */
#include "ui_system.h"

#include <algorithm>

#include "../engine.h"
#include "../object.h"
#include "../registry.h"
#include "button.h"
#include "canvas.h"
#include "canvas_group.h"
#include "graphic.h"
#include "rect_transform.h"
#include "safe_area.h"
#include "scroll_rect.h"

namespace hd {

// The UI components of one object, found in one pass over its components.
struct UiParts {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;      // enabled only
    CanvasGroup* group = nullptr;    // enabled only
    UiBehaviour* handler = nullptr;  // enabled only
    ScrollRect* scroll = nullptr;
    Canvas* canvas = nullptr;
    SafeArea* safe = nullptr;  // enabled only
};

// One scroll view whose children are being walked; walk matches content against each descendant to
// know which one to shift.
struct UiSystem::OpenScroll {
    const RectTransform* content;
    const ScrollRect* view;
    float view_width;
};

namespace {

bool has_canvas_above(const Object* o) {
    // Starts at the parent, so a canvas doesn't count itself.
    for (Transform* t = o->transform()->parent(); t; t = t->parent())
        if (t->object()->get_component<Canvas>()) return true;
    return false;
}

Vec2 local_scale_of(const Object* o) {
    Vec3 s = o->transform()->local_scale();
    return {s.x, s.y};
}

// The registry's type chain tells UI components apart without a cast per component.
const TypeInfo* ui_type() {
    static const TypeInfo* t = nullptr;
    if (!t) t = Registry::global().of<UiBehaviour>();
    return t;
}

// The first match of each kind wins. Rect, canvas and scroll are kept even when disabled, so a
// disabled scroll view still clips and shifts its content but is no handler.
UiParts scan(const Object* o) {
    UiParts p;
    const TypeInfo* ui = ui_type();
    for (auto& c : o->components()) {
        if (!c->type() || !c->type()->is_a(ui)) continue;  // destroyed ones leave the list at frame end
        auto* u = static_cast<UiBehaviour*>(c.get());
        bool on = u->enabled();
        switch (u->ui_role()) {
            case UiRole::Rect:
                if (!p.rect) p.rect = static_cast<RectTransform*>(u);
                break;
            case UiRole::Graphic:
                if (on && !p.graphic) p.graphic = static_cast<Graphic*>(u);
                break;
            case UiRole::Group:
                if (on && !p.group) p.group = static_cast<CanvasGroup*>(u);
                break;
            case UiRole::Canvas:
                if (!p.canvas) p.canvas = static_cast<Canvas*>(u);
                break;
            case UiRole::Safe:
                if (on && !p.safe) p.safe = static_cast<SafeArea*>(u);
                break;
            case UiRole::Scroll:
                if (!p.scroll) p.scroll = static_cast<ScrollRect*>(u);
                // A scroll view can also be the object's handler, unless an earlier component
                // already took that place.
                [[fallthrough]];
            case UiRole::Other:
                if (on && !p.handler && u->takes_pointer()) p.handler = u;
                break;
        }
    }
    return p;
}

}  // namespace

// Defined here, where OpenScroll is a complete type, because open_scrolls_ holds such entries.
UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

void UiSystem::add_canvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::remove_canvas(Canvas* c) { std::erase(canvases_, c); }

void UiSystem::add_reserved(ReservedArea* r) {
    if (std::find(reserved_.begin(), reserved_.end(), r) == reserved_.end()) reserved_.push_back(r);
    reserved_changed_ = true;
}

void UiSystem::remove_reserved(ReservedArea* r) {
    std::erase(reserved_, r);
    reserved_changed_ = true;
}

const std::vector<Rect>& UiSystem::reserved() const {
    if (reserved_changed_) find_reserved();
    return reserved_rects_;
}

// A reserved area inside a safe area would be placed by the reserves found before it.
void UiSystem::find_reserved() const {
    // Cleared before the loop: frame_of may come back through children_frame to reserved(), which
    // would otherwise call this again without end.
    reserved_changed_ = false;
    // Collected apart, so that a safe area met during the loop reads the previous list and not a
    // half-built one.
    std::vector<Rect> rects;
    for (const ReservedArea* r : reserved_)
        if (r->is_active_and_enabled())
            if (auto f = frame_of(r->object()); f && f->rect.w > 0 && f->rect.h > 0) rects.push_back(f->rect);
    reserved_rects_ = std::move(rects);
}

Frame UiSystem::children_frame(const UiParts& parts, const Frame& own) const {
    return parts.safe ? safe_frame(own, parts.safe->min_size, reserved()) : own;
}

Frame UiSystem::root_frame(const Canvas& c) const {
    Engine& e = Engine::get();
    float s = c.scale_factor(e.screen_width(), e.screen_height());
    return {{0, 0, float(e.screen_width()), float(e.screen_height())}, {s, s}};
}

void UiSystem::layout() {
    nodes_.clear();
    // Refreshed on each layout whatever the flag says, since the flag is set only by adding or
    // removing an area, not by one moving.
    find_reserved();
    // Canvases that tie keep their present order; later ones are walked later and so are hit
    // first.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->draws_before(*b); });
    for (Canvas* c : canvases_) {
        Object* o = c->object();
        if (!c->is_active_and_enabled() || has_canvas_above(o)) continue;  // a nested canvas is laid out by its parent
        Frame root = root_frame(*c);
        open_scrolls_.clear();
        walk(o, scan(o), root, -1, 1, true, root.rect, c);
    }
}

// Adds the object before its children, so a parent's index is lower than its children's and
// handler_of can climb by index.
void UiSystem::walk(Object* o, const UiParts& parts, const Frame& f, int parent, float alpha, bool blocks, Rect clip,
                    const Canvas* canvas) {
    if (parts.group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once a group stops blocking raycasts,
        // nothing below it can turn that back on.
        alpha *= std::clamp(parts.group->alpha, 0.0f, 1.0f);
        blocks = blocks && parts.group->blocks_raycasts;
    }
    UiNode n;
    n.object = o;
    n.frame = f;
    n.clip = clip;
    n.alpha = alpha;
    n.graphic = parts.graphic;
    n.handler = parts.handler;
    n.parent = parent;
    n.canvas = canvas;
    // A group faded out takes no pointer; an image of colour alpha 0 still does (invisible blockers).
    n.raycast = blocks && alpha > 0 && ((parts.graphic && parts.graphic->raycast_target) || parts.handler);
    int index = int(nodes_.size());
    nodes_.push_back(n);

    bool opened = false;
    if (parts.scroll) {
        // Narrowed after the node was stored, so the view's own node keeps the outer clip and only
        // its descendants get the smaller one.
        clip = clip.intersect(f.rect);
        if (const RectTransform* content = parts.scroll->content.get()) {
            open_scrolls_.push_back({content, parts.scroll, f.rect.w});
            opened = true;
        }
    }
    const Frame inner = children_frame(parts, f);
    for (Transform* t : o->transform()->children()) {
        Object* c = t->object();
        if (!c->active_in_hierarchy()) continue;
        UiParts cp = scan(c);
        // inner leaves out the reserved areas; a whole_area child is placed in the full frame
        // instead.
        Frame cf = place(cp.rect && cp.rect->whole_area ? f : inner, cp.rect, local_scale_of(c));
        // Shifted before the descent, so everything inside the content moves along with it.
        if (cp.rect)
            for (const OpenScroll& s : open_scrolls_)
                if (s.content == cp.rect) cf.rect.x += s.view->content_shift(s.view_width, cf.rect.w);
        walk(c, cp, cf, index, alpha, blocks, clip, canvas);
    }
    // Popped only if pushed, so an outer view's entry stays for the siblings still to come.
    if (opened) open_scrolls_.pop_back();
}

// Reading from the end tries children before their parent and later siblings before earlier ones.
int UiSystem::hit_index(Vec2 p) const {
    for (int i = int(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& n = nodes_[size_t(i)];
        if (n.raycast && n.frame.rect.contains(p) && n.clip.contains(p)) return i;
    }
    return -1;
}

// A press on a label inside a button climbs from the label's node to the button. An index of -1
// gives null.
UiBehaviour* UiSystem::handler_of(int index) const {
    for (int i = index; i >= 0; i = nodes_[size_t(i)].parent)
        if (nodes_[size_t(i)].handler) return nodes_[size_t(i)].handler;
    return nullptr;
}

// Uses the nodes of the last layout and doesn't refresh them. Nodes under a nested canvas carry
// the root canvas, so a hit within the same root gives false, as does an object that has no node.
bool UiSystem::covered_from_above(const Object* o) const {
    for (const UiNode& n : nodes_) {
        if (n.object != o) continue;
        const int top = hit_index(n.frame.rect.centre());
        return top >= 0 && nodes_[size_t(top)].canvas != n.canvas;
    }
    return false;
}

Object* UiSystem::hit_test(Vec2 p) {
    layout();
    int i = hit_index(p);
    return i < 0 ? nullptr : nodes_[size_t(i)].object;
}

UiBehaviour* UiSystem::handler_at(Vec2 p) {
    layout();
    return handler_of(hit_index(p));
}

Object* UiSystem::shortcut_target(std::string_view name) {
    if (name.empty()) return nullptr;
    layout();
    for (int i = int(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& n = nodes_[size_t(i)];
        auto* b = dynamic_cast<Button*>(n.handler);
        if (!b || b->shortcut != name || !n.raycast || !b->is_interactable()) continue;
        Vec2 c = n.frame.rect.centre();
        // The button must be what a tap at its centre reaches; one under a dialog or scrolled out
        // of view is passed over and the search goes on to others with that shortcut.
        if (n.clip.contains(c) && handler_of(hit_index(c)) == b) return n.object;
    }
    return nullptr;
}

// The frame the object is placed in, before its own anchors apply. It and frame_of call each other
// up the parents until a root canvas ends the climb; a chain without a canvas gives nullopt.
std::optional<Frame> UiSystem::placement_frame_of(const Object* o) const {
    if (!o || !o->alive()) return std::nullopt;
    Transform* up = o->transform()->parent();
    if (!up) return std::nullopt;
    auto pf = frame_of(up->object());
    if (!pf) return std::nullopt;
    const RectTransform* rt = o->get_component<RectTransform>();
    return rt && rt->whole_area ? *pf : children_frame(scan(up->object()), *pf);
}

std::optional<Frame> UiSystem::frame_of(const Object* o) const {
    if (!o || !o->alive()) return std::nullopt;
    UiParts p = scan(o);
    if (p.canvas && !has_canvas_above(o)) return root_frame(*p.canvas);
    auto pf = placement_frame_of(o);
    if (!pf) return std::nullopt;
    Transform* up = o->transform()->parent();
    Frame f = place(*pf, p.rect, local_scale_of(o));
    // Only the content itself is shifted here; its descendants get the shift through their
    // parent's frame. The nearest view that names it as content is used, as the break ends the
    // search.
    if (p.rect)
        for (Transform* a = up; a; a = a->parent()) {
            auto* s = a->object()->get_component<ScrollRect>();
            if (!s || s->content.get() != p.rect) continue;
            if (auto vf = frame_of(a->object())) f.rect.x += s->content_shift(vf->rect.w, f.rect.w);
            break;
        }
    return f;
}

Rect UiSystem::screen_rect(const RectTransform* rt) const {
    auto f = rt ? frame_of(rt->object()) : std::nullopt;
    return f ? f->rect : Rect{};
}

Vec2 UiSystem::centre_of(const Object* o) const {
    auto f = frame_of(o);
    // Without a frame the result lies off the screen, as root frames start at 0, 0.
    return f ? f->rect.centre() : Vec2{-1, -1};
}

}  // namespace hd
