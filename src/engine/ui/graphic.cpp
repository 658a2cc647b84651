/*
 * Describes the fields and operations of images and labels, and decides the size a label's text is
 * drawn at. That size starts from the label's own font size and grows only when the UI system's
 * text scale is above 1, limited by the box. The box comes from the caller or from the label's
 * current frame.
 */
#include "graphic.h"

#include <algorithm>

#include "../describe.h"
#include "../engine.h"
#include "scene_property.h"
#include "text_fit.h"
#include "ui_system.h"

namespace hd {

void Graphic::describe(Describe<Graphic>& d) {
    d.base<UiBehaviour>();
    d.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycast_target);
}

void Image::set_fill(float f) { fill = std::clamp(f, 0.0f, 1.0f); }

void Image::describe(Describe<Image>& d) {
    d.base<Graphic>();
    d.field("picture", &Image::picture);
    scene_property(d, "fill", &Image::fill, &Image::set_fill);
    d.field("fillMethod", &Image::fill_method);
    d.op("SetFill", &Image::set_fill).op("SetPicture", &Image::set_picture).op("SetAlpha", &Image::set_alpha);
}

int Text::shown_size(float box_w, float box_h) const {
    Engine* e = Engine::current();
    const float scale = e ? e->ui().text_scale : 1.0f;
    if (scale <= 1.0f) return font_size;
    // Fitting is redone only when one of its inputs differs from the remembered ones. A new input
    // to the fit must join both this comparison and the stored record, or stale sizes would be
    // returned.
    if (fit_.text != text || fit_.base != font_size || fit_.scale != scale || fit_.w != box_w || fit_.h != box_h ||
        fit_.wrap != wrap)
        fit_ = {text,  font_size, fitted_font_size(text, font_size, scale, box_w, box_h, wrap), scale, box_w,
                box_h, wrap};
    return fit_.size;
}

int Text::shown_size() const {
    Engine* e = Engine::current();
    if (!e) return font_size;
    auto f = e->ui().frame_of(object());
    // Without a frame, or with a scale that cannot be divided by, the plain font size stands.
    if (!f || f->scale.x <= 0 || f->scale.y <= 0) return font_size;
    // The frame is in screen pixels and the fit in reference pixels: 300 pixels wide at scale 1.5
    // is a box of 200.
    return shown_size(f->rect.w / f->scale.x, f->rect.h / f->scale.y);
}

void Text::describe(Describe<Text>& d) {
    d.base<Graphic>();
    d.field("text", &Text::text).field("fontSize", &Text::font_size);
    // The size drawn now; read-only.
    d.property(
        "shownSize", [](Text& t) { return Value::of(t.shown_size()); }, [](Text&, const Value&) { return false; });
    d.field("alignment", &Text::alignment).field("wrap", &Text::wrap);
    d.op("SetText", &Text::set_text);
}

}  // namespace hd
