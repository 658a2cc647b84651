#pragma once
// Text layout: lines broken at spaces to fit a width (a word longer than the width breaks
// between letters), placed in a box by horizontal and vertical alignment. Knows no font
// library: glyph sizes come through FontMetrics.
#include <string>
#include <string_view>
#include <vector>

namespace hd {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class TextAlignment;  // a label's nine, in ui/graphic.h

void split_alignment(TextAlignment a, HAlign& h, VAlign& v);

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float advance(char32_t c) const = 0;
    virtual float kerning(char32_t, char32_t) const { return 0; }
    virtual float line_height() const = 0;  // baseline to baseline
    virtual float ascent() const = 0;       // line top to baseline
};

struct PlacedGlyph {
    char32_t code;
    float x;         // pen position from the box's left edge
    float baseline;  // from the box's top edge, downwards
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces and line breaks left out
    std::vector<float> line_widths;
    float height = 0;  // of all lines
};

// Invalid UTF-8 bytes become U+FFFD, so bad text still shows where it went wrong.
std::u32string decode_utf8(std::string_view s);

TextLayout layout_text(std::string_view utf8, const FontMetrics& font, float box_width, float box_height, HAlign h,
                       VAlign v, bool wrap);

}  // namespace hd
