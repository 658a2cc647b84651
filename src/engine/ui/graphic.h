#pragma once
// What a UI element shows: images and text labels. A raycast target takes the pointer over
// its rectangle, so an image covering the screen is an overlay that blocks what lies beneath.
#include <string>

#include "../enum_names.h"
#include "ui_behaviour.h"

namespace hd {

class Graphic : public UiBehaviour {
public:
    UiRole ui_role() const override { return UiRole::Graphic; }
    Color color;
    bool raycast_target = true;

    static void describe(Describe<Graphic>& d);

protected:
    Graphic() = default;  // only as an image or a text
};

enum class FillMethod { Horizontal, Vertical, Radial };
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> list[] = {
        {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial, "Radial"}};
};
template <>
struct Codec<FillMethod> : NamedEnumCodec<FillMethod> {};

class Image : public Graphic {
public:
    std::string picture;  // texture name; empty draws a plain rectangle of the colour
    float fill = 1;       // 0..1, the shown part of the picture
    FillMethod fill_method = FillMethod::Horizontal;

    void set_fill(float f);
    void set_picture(std::string name) { picture = std::move(name); }
    void set_alpha(float a) { color.a = a; }
    void Awake() override { set_fill(fill); }
    static void describe(Describe<Image>& d);
};

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<TextAlignment, const char*> list[] = {
        {TextAlignment::UpperLeft, "UpperLeft"},       {TextAlignment::UpperCenter, "UpperCenter"},
        {TextAlignment::UpperRight, "UpperRight"},     {TextAlignment::MiddleLeft, "MiddleLeft"},
        {TextAlignment::MiddleCenter, "MiddleCenter"}, {TextAlignment::MiddleRight, "MiddleRight"},
        {TextAlignment::LowerLeft, "LowerLeft"},       {TextAlignment::LowerCenter, "LowerCenter"},
        {TextAlignment::LowerRight, "LowerRight"}};
};
template <>
struct Codec<TextAlignment> : NamedEnumCodec<TextAlignment> {};

class Text : public Graphic {
public:
    Text() { raycast_target = false; }  // a label lets the pointer through to its button
    std::string text;
    int font_size = 36;  // reference pixels
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width

    void set_text(std::string s) { text = std::move(s); }
    // The size it is drawn at in a box of box_w x box_h reference pixels: fontSize times the
    // game's text scale, as large as the box holds it whole.
    int shown_size(float box_w, float box_h) const;
    int shown_size() const;  // in the box it has on its canvas now
    static void describe(Describe<Text>& d);

private:
    struct Fit {
        std::string text;
        int base = 0, size = 0;
        float scale = 0, w = 0, h = 0;
        bool wrap = true;
    };
    mutable Fit fit_;  // the last answer: labels rarely change between frames
};

}  // namespace hd
