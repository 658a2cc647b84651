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
    d.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

void Image::SetFill(float f) { fill = std::clamp(f, 0.0f, 1.0f); }

void Image::describe(Describe<Image>& d) {
    d.base<Graphic>();
    d.field("picture", &Image::picture);
    scene_property(d, "fill", &Image::fill, &Image::SetFill);
    d.field("fillMethod", &Image::fillMethod);
    d.op("SetFill", &Image::SetFill).op("SetPicture", &Image::SetPicture).op("SetAlpha", &Image::SetAlpha);
}

int Text::shown_size(float box_w, float box_h) const {
    Engine* e = Engine::current();
    const float scale = e ? e->ui().text_scale : 1.0f;
    if (scale <= 1.0f) return fontSize;
    if (fit_.text != text || fit_.base != fontSize || fit_.scale != scale || fit_.w != box_w || fit_.h != box_h ||
        fit_.wrap != wrap)
        fit_ = {text, fontSize, fitted_font_size(text, fontSize, scale, box_w, box_h, wrap), scale, box_w, box_h, wrap};
    return fit_.size;
}

int Text::shown_size() const {
    Engine* e = Engine::current();
    if (!e) return fontSize;
    auto f = e->ui().frame_of(object());
    if (!f || f->scale.x <= 0 || f->scale.y <= 0) return fontSize;
    return shown_size(f->rect.w / f->scale.x, f->rect.h / f->scale.y);
}

void Text::describe(Describe<Text>& d) {
    d.base<Graphic>();
    d.field("text", &Text::text).field("fontSize", &Text::fontSize);
    // The size drawn now; read-only.
    d.property("shownSize", [](Text& t) { return Value::of(t.shown_size()); }, [](Text&, const Value&) { return false; });
    d.field("alignment", &Text::alignment).field("wrap", &Text::wrap);
    d.op("SetText", &Text::SetText);
}

}  // namespace hd
