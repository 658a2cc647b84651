// Pointer routing of the UI system: the press decides which widget gets the pointer, and that
// widget keeps it until release, unless a press on a button turns into a drag of its scroll view.
#include "../object.h"
#include "scroll_rect.h"
#include "ui_behaviour.h"
#include "ui_system.h"

namespace hd {

namespace {

// The search starts at the parent, so a scroll view on `o` itself is not found. A disabled one is
// passed over and an outer one can still take the drag.
ScrollRect* enclosing_scroll(const Object* o) {
    for (Transform* t = o->transform()->parent(); t; t = t->parent())
        if (auto* s = t->object()->get_component<ScrollRect>(); s && s->is_active_and_enabled()) return s;
    return nullptr;
}

float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

}  // namespace

// Returns the object hit even when no widget handles the press; null means nothing was hit.
Object* UiSystem::pointer_down(int id, Vec2 p) {
    // A second press with an id still held first ends the old press at its last known position, so
    // its widget is not left waiting for a release.
    if (auto it = pointers_.find(id); it != pointers_.end()) send_up(it->second, id, it->second.last);
    pointers_.erase(id);
    // The hit test reads the laid-out nodes, so they are brought up to date first.
    layout();
    int hit = hit_index(p);
    UiBehaviour* h = handler_of(hit);
    if (h) {
        Pointer& pt = pointers_[id];
        pt.handler = h;
        pt.press = pt.last = p;
        PointerEvent e{id, p, {}, p, frame_of(h->object()).value_or(Frame{})};
        h->pointer_down(e);
    }
    return hit < 0 ? nullptr : nodes_[size_t(hit)].object;
}

void UiSystem::pointer_move(int id, Vec2 p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer& pt = it->second;
    UiBehaviour* h = pt.handler.get();
    if (!h || !h->is_active_and_enabled()) {
        pointers_.erase(it);
        return;
    }  // hidden meanwhile: it let go itself
    Vec2 delta = p - pt.last;
    pt.last = p;
    // Measured from the press, not the last move, so slow movement adds up. The flag stays set, so
    // a handover to a scroll view is considered once per press.
    if (!pt.dragging && distance(p, pt.press) >= kDragThreshold) {
        pt.dragging = true;
        if (!h->takes_drag())
            if (ScrollRect* s = enclosing_scroll(h->object())) {
                // The order matters: the first widget drops its press before the scroll view
                // receives one, dated back to the original press point.
                h->pointer_cancel();
                pt.handler = s;
                h = s;
                // If the press moved 4 pixels and then 4 more to cross the threshold, the view
                // gets 8, not 4.
                delta = p - pt.press;  // the view catches up with the whole movement
                h->pointer_down({id, pt.press, {}, pt.press, frame_of(s->object()).value_or(Frame{})});
            }
    }
    if (h->takes_drag()) h->pointer_drag({id, p, delta, pt.press, frame_of(h->object()).value_or(Frame{})});
}

void UiSystem::pointer_up(int id, Vec2 p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and removed before the widget is told, so its reaction may change the pointer table
    // without disturbing this release.
    Pointer pt = it->second;
    pointers_.erase(it);
    send_up(pt, id, p);
}

void UiSystem::send_up(Pointer& pt, int id, Vec2 p) {
    UiBehaviour* h = pt.handler.get();
    if (!h || !h->is_active_and_enabled()) return;
    layout();
    // True only if the widget that took the press is also the one under the release point.
    bool over_self = handler_of(hit_index(p)) == h;
    h->pointer_up({id, p, p - pt.last, pt.press, frame_of(h->object()).value_or(Frame{})}, over_self);
}

void UiSystem::forget_pointers_of(const UiBehaviour* h) {
    // `h` is only compared, never dereferenced.
    std::erase_if(pointers_, [h](const auto& entry) { return entry.second.handler.raw() == h; });
}

void UiSystem::cancel_pointers() {
    // The table is emptied before the callbacks run, so one that forgets or adds pointers does not
    // alter the map being walked.
    auto all = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, pt] : all)
        if (UiBehaviour* h = pt.handler.get(); h && h->is_active_and_enabled()) h->pointer_cancel();
}

}  // namespace hd
