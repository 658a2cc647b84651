// The UI's part of the draw list: each laid-out image and label, with the state of the widget
// it belongs to, in the layout's order.
#include "../assets.h"
#include "../log.h"
#include "../object.h"
#include "../ui/graphic.h"
#include "../ui/selectable.h"
#include "../ui/ui_system.h"
#include "draw_list.h"
#include "texture.h"

namespace hd {

namespace {

// A widget's state shows only on the image that shares its object; an image on a child object
// stays Normal even if its handler is that widget. When several states hold, pressed beats focused
// and focused beats hovered.
UiState state_of(const UiSystem& ui, const UiNode& n) {
    auto* s = dynamic_cast<const Selectable*>(n.handler);
    if (!s || s->object() != n.object || !s->is_interactable()) return UiState::Normal;
    if (s->pressed()) return UiState::Pressed;
    if (ui.focused() == s) return UiState::Focused;
    if (ui.hovered() == s) return UiState::Hovered;
    return UiState::Normal;
}

UiFill fill_of(FillMethod m) {
    switch (m) {
        case FillMethod::Vertical: return UiFill::Vertical;
        case FillMethod::Radial: return UiFill::Radial;
        case FillMethod::Horizontal: break;
    }
    return UiFill::Horizontal;
}

}  // namespace

// Rebuilt from nothing on each call, keeping the order of the nodes. Nodes without a graphic, with
// an empty clip or nearly transparent are left out.
void DrawList::read_ui(const UiSystem& ui, AssetLibrary& assets) {
    ui_.clear();
    for (const UiNode& n : ui.nodes()) {
        if (!n.graphic || n.clip.w <= 0 || n.clip.h <= 0) continue;
        // Both factors count: 0.05 from the node times 0.02 from the graphic is 0.001, below the
        // limit, so the item is dropped.
        const float alpha = n.alpha * n.graphic->color.a;
        if (alpha <= 0.002f) continue;
        UiDrawItem d;
        d.rect = n.frame.rect;
        d.scale = n.frame.scale;
        d.clip = n.clip;
        d.color = n.graphic->color;
        d.color.a = alpha;
        if (auto* img = dynamic_cast<const Image*>(n.graphic)) {
            // A name that failed once is not asked for again by this list, which also keeps the
            // warning to one. The image is still listed, with a null texture, so it draws as a
            // plain rectangle.
            if (!img->picture.empty() && !missing_pictures_.count(img->picture)) {
                std::string why;
                d.texture = assets.get<Texture>(img->picture, &why);
                if (!d.texture) {
                    missing_pictures_.insert(img->picture);
                    Log::warning("Image " + n.object->path() + ": picture \"" + img->picture + "\" not shown: " + why);
                }
            }
            d.fill = img->fill;
            d.fill_method = fill_of(img->fill_method);
            d.state = state_of(ui, n);
        } else if (auto* t = dynamic_cast<const Text*>(n.graphic)) {
            if (t->text.empty()) continue;
            d.is_text = true;
            d.text = t->text;
            // The box is turned from screen pixels into reference pixels first: 300 wide at scale
            // 1.5 is 200. A scale of zero or less cannot be divided by sensibly, so the label's
            // own size is used.
            d.font_size = n.frame.scale.x > 0 && n.frame.scale.y > 0
                              ? t->shown_size(n.frame.rect.w / n.frame.scale.x, n.frame.rect.h / n.frame.scale.y)
                              : t->font_size;
            split_alignment(t->alignment, d.h, d.v);
            d.wrap = t->wrap;
        } else {
            // A graphic that is neither image nor text adds nothing to the list.
            continue;
        }
        ui_.push_back(d);
    }
}

}  // namespace hd
