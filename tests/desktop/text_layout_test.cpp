#include <gtest/gtest.h>

#include "desktop/ui_text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace hd::desktop {
namespace {

// Every glyph 10 wide, lines 20 apart with the baseline 15 below the line top.
class Mono : public FontMetrics {
public:
    float advance(char32_t) const override { return 10; }
    float line_height() const override { return 20; }
    float ascent() const override { return 15; }
};

std::vector<std::u32string> lines_of(const TextLayout& l) {
    std::vector<std::u32string> out(l.line_widths.size());
    for (auto& g : l.glyphs) out[size_t((g.baseline - l.glyphs.front().baseline) / 20 + 0.5f)] += g.code;
    return out;
}

TEST(TextLayout, BreaksLinesToFitTheWidth) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::u32string> lines;
        std::vector<float> widths;
    };
    const Case cases[] = {
        {"hello world", 200, true, {U"hello", U"world"}, {110}},        // fits: one line
        {"hello world", 60, true, {U"hello", U"world"}, {50, 50}},      // breaks at the space
        {"hello   world", 60, true, {U"hello", U"world"}, {50, 50}},    // spaces at the break vanish
        {"hello world", 60, false, {U"hello", U"world"}, {110}},        // no wrapping: overflows
        {"abcdefgh", 30, true, {U"abc", U"def", U"gh"}, {30, 30, 20}},  // a long word breaks between letters
        {"a\n\nb", 100, true, {U"a", U"", U"b"}, {10, 0, 10}},          // line breaks, blank line kept
        {"go to bed", 50, true, {U"goto", U"bed"}, {50, 30}},           // exactly full (spaces draw nothing)
    };
    Mono font;
    for (auto& c : cases) {
        TextLayout l = layout_text(c.text, font, c.width, 100, HAlign::Left, VAlign::Top, c.wrap);
        EXPECT_EQ(l.line_widths, c.widths) << c.text << " in " << c.width;
        if (c.widths.size() > 1) {
            auto got = lines_of(l);
            EXPECT_EQ(got.size(), c.lines.size()) << c.text;
            for (size_t i = 0; i < got.size() && i < c.lines.size(); ++i)
                EXPECT_TRUE(got[i] == c.lines[i]) << c.text << " line " << i;
        }
        EXPECT_EQ(l.height, 20.f * float(c.widths.size())) << c.text;
    }
}

TEST(TextLayout, AlignsInTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        float first_x, second_x, first_baseline;
    };
    // "ab cdef" in a 50 × 100 box breaks into "ab" (20 wide) and "cdef" (40 wide), 40 high.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0, 15},
        {HAlign::Center, VAlign::Middle, 15, 5, 30 + 15},
        {HAlign::Right, VAlign::Bottom, 30, 10, 60 + 15},
    };
    Mono font;
    for (auto& c : cases) {
        TextLayout l = layout_text("ab cdef", font, 50, 100, c.h, c.v, true);
        ASSERT_EQ(l.glyphs.size(), 6u);
        EXPECT_FLOAT_EQ(l.glyphs[0].x, c.first_x);
        EXPECT_FLOAT_EQ(l.glyphs[2].x, c.second_x);
        EXPECT_FLOAT_EQ(l.glyphs[0].baseline, c.first_baseline);
        EXPECT_FLOAT_EQ(l.glyphs[2].baseline, c.first_baseline + 20);
    }
}

TEST(TextLayout, DecodesUtf8AndMarksBadBytes) {
    EXPECT_TRUE(decode_utf8("caf\xc3\xa9 \xe2\x82\xac") == U"café €");
    EXPECT_TRUE(decode_utf8("a\xff"
                            "b") == U"a\uFFFDb");
    EXPECT_TRUE(decode_utf8("\xe2\x82") == U"\uFFFD\uFFFD");  // cut short
    Mono font;
    EXPECT_EQ(layout_text("\xc3\xa9t\xc3\xa9", font, 100, 20, HAlign::Left, VAlign::Top, true).line_widths[0], 30);
}

// A label's alignment and size as the UI components give them.
TEST(TextLayout, LabelsSplitTheirAlignmentAndScaleTheirSize) {
    struct Case {
        TextAlignment a;
        HAlign h;
        VAlign v;
    };
    const Case cases[] = {{TextAlignment::UpperLeft, HAlign::Left, VAlign::Top},
                          {TextAlignment::MiddleCenter, HAlign::Center, VAlign::Middle},
                          {TextAlignment::UpperRight, HAlign::Right, VAlign::Top},
                          {TextAlignment::LowerCenter, HAlign::Center, VAlign::Bottom}};
    for (auto& c : cases) {
        HAlign h;
        VAlign v;
        split_alignment(c.a, h, v);
        EXPECT_EQ(h, c.h) << int(c.a);
        EXPECT_EQ(v, c.v) << int(c.a);
    }
    EXPECT_EQ(font_pixels(36, 720.f / 1080), 24);  // a 1280 × 720 window
    EXPECT_EQ(font_pixels(36, 2), 72);
    EXPECT_EQ(font_pixels(10, 0.1f), 4);  // never too small to rasterise
}

}  // namespace
}  // namespace hd::desktop
