#include "graphic.h"

#include <algorithm>

#include "../describe.h"
#include "scene_property.h"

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

void Text::describe(Describe<Text>& d) {
    d.base<Graphic>();
    d.field("text", &Text::text).field("fontSize", &Text::fontSize);
    d.field("alignment", &Text::alignment).field("wrap", &Text::wrap);
    d.op("SetText", &Text::SetText);
}

}  // namespace hd
