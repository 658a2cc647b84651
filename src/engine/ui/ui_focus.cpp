// Hover, keyboard and gamepad focus and the mouse wheel: the ways to reach a widget besides a
// finger or a click on it.
#include <cmath>
#include <limits>

#include "../engine.h"
#include "../input/device_input.h"
#include "../input/input_system.h"
#include "../object.h"
#include "scroll_rect.h"
#include "selectable.h"
#include "ui_system.h"

namespace hd {

namespace {

ScrollRect* scroll_of(Object* o) {
    for (Transform* t = o ? o->transform() : nullptr; t; t = t->parent())
        if (auto* s = t->object()->get_component<ScrollRect>(); s && s->is_active_and_enabled()) return s;
    return nullptr;
}

constexpr float kWheelStep = 0.05f;  // of a list's whole travel per notch

}  // namespace

void UiSystem::hover(Vec2 p) { hovered_ = handler_at(p); }

const UiBehaviour* UiSystem::focused() const {
    const UiBehaviour* f = focused_.get();
    auto* s = dynamic_cast<const Selectable*>(f);
    return s && s->is_interactable() ? f : nullptr;
}

bool UiSystem::move_focus(Vec2 dir) {
    layout();
    // The candidates: interactable widgets a tap at their centre would reach (not those under a
    // dialog), and those scrolled out of a list's view, which scroll in when chosen.
    struct Candidate {
        Selectable* s;
        Vec2 c;
    };
    std::vector<Candidate> all;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const UiNode& n = nodes_[i];
        auto* s = dynamic_cast<Selectable*>(n.handler);
        if (!s || s->object() != n.object || !n.raycast || !s->is_interactable() || n.alpha <= 0) continue;
        Vec2 c = n.frame.rect.centre();
        const bool listed = scroll_of(n.object) != nullptr;
        if (!listed && handler_of(hit_index(c)) != s) continue;
        if (listed && !n.clip.contains(c) &&
            !(n.frame.rect.y < n.clip.y + n.clip.h && n.frame.rect.y + n.frame.rect.h > n.clip.y))
            continue;
        all.push_back({s, c});
    }
    if (all.empty()) return false;
    Selectable* next = nullptr;
    const UiBehaviour* now = focused();
    Vec2 from{0, 1e9f};
    for (auto& a : all)
        if (a.s == now) from = a.c;
    if (!now || from.y > 1e8f) {
        // No focus yet: the top left widget.
        float best = std::numeric_limits<float>::max();
        for (auto& a : all) {
            float score = a.c.x - a.c.y * 2;
            if (score < best) best = score, next = a.s;
        }
    } else {
        float best = std::numeric_limits<float>::max();
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        const Vec2 d{dir.x / len, dir.y / len};
        for (auto& a : all) {
            if (a.s == now) continue;
            Vec2 v = a.c - from;
            float along = v.x * d.x + v.y * d.y;
            if (along <= 1) continue;
            float across = std::fabs(v.x * d.y - v.y * d.x);
            float score = along + across * 2;  // straight ahead first
            if (score < best) best = score, next = a.s;
        }
        if (!next) return true;  // at the edge: the focus stays
    }
    focused_ = next;
    // Into view in its list.
    if (ScrollRect* list = scroll_of(next->object())) {
        auto view = frame_of(list->object());
        auto f = frame_of(next->object());
        const RectTransform* content = list->content.get();
        auto cf = content ? frame_of(content->object()) : std::nullopt;
        if (view && f && cf && cf->rect.w > view->rect.w) {
            const float travel = cf->rect.w - view->rect.w;
            float shift = 0;
            if (f->rect.x < view->rect.x) shift = f->rect.x - view->rect.x;
            else if (f->rect.x + f->rect.w > view->rect.x + view->rect.w)
                shift = f->rect.x + f->rect.w - view->rect.x - view->rect.w;
            if (shift != 0) list->set_scroll(std::clamp(list->scroll + shift / travel, 0.0f, 1.0f));
        }
    }
    return true;
}

bool UiSystem::press_focused() {
    const UiBehaviour* f = focused();
    if (!f) return false;
    Vec2 c = centre_of(f->object());
    Engine::get().input().device().tap(c, DeviceInput::kKeyPointer);
    return true;
}

bool UiSystem::scroll_at(Vec2 p, float notches) {
    layout();
    int i = hit_index(p);
    ScrollRect* list = i < 0 ? nullptr : scroll_of(nodes_[size_t(i)].object);
    if (!list) return false;
    // A list whose content fits its view has nowhere to go: its position stays as it is.
    auto view = frame_of(list->object());
    const RectTransform* content = list->content.get();
    auto cf = content ? frame_of(content->object()) : std::nullopt;
    if (!view || !cf || cf->rect.w <= view->rect.w) return false;
    list->set_scroll(std::clamp(list->scroll + notches * kWheelStep, 0.0f, 1.0f));
    return true;
}

}  // namespace hd
