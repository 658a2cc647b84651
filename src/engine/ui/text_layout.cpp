/*
 * Turns UTF-8 text into glyph positions inside a box. layout_text decodes the string, splits it at
 * line feeds, has break_paragraph cut each piece into lines, then walks the lines to place the
 * pen. Lines are index ranges into the decoded text, so that string must outlive them. Widths for
 * breaking, aligning and placing all come from the same advances and kerning, which keeps them in
 * agreement.
 */
#include "text_layout.h"

#include "graphic.h"

namespace hd {

void split_alignment(TextAlignment a, HAlign& h, VAlign& v) {
    const int i = int(a);
    // Relies on the nine alignments running row by row from the top left: 5 gives column 2 (Right)
    // and row 1 (Middle).
    h = HAlign(i % 3);
    v = VAlign(i / 3);
}

std::u32string decode_utf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: E2 82 AC starts as 2, then takes six bits
        // from each following byte to reach U+20AC.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = i + size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + size_t(k)]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips just the lead byte, so a valid character after a broken sequence is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

namespace {

struct Line {
    size_t begin, end;
    float width;
};  // [begin, end) of the text, trailing spaces excluded

float run_width(const std::u32string& t, size_t b, size_t e, const FontMetrics& f) {
    float w = 0;
    for (size_t i = b; i < e; ++i) w += f.advance(t[i]) + (i + 1 < e ? f.kerning(t[i], t[i + 1]) : 0);
    return w;
}

void trim_end(const std::u32string& t, Line& l, const FontMetrics& f) {
    while (l.end > l.begin && t[l.end - 1] == U' ') --l.end;
    // Measured again after trimming, so hanging spaces don't push centred or right-aligned lines
    // aside.
    l.width = run_width(t, l.begin, l.end, f);
}

// Breaks one paragraph (no line breaks inside) into lines no wider than `width`.
void break_paragraph(const std::u32string& t, size_t b, size_t e, const FontMetrics& f, float width, bool wrap,
                     std::vector<Line>& out) {
    if (!wrap || width <= 0) {
        Line l{b, e, 0};
        trim_end(t, l, f);
        out.push_back(l);
        return;
    }
    size_t start = b;
    while (true) {
        float w = 0;
        size_t i = start, last_space = std::string::npos;
        for (; i < e; ++i) {
            float a = f.advance(t[i]) + (i > start ? f.kerning(t[i - 1], t[i]) : 0);
            if (t[i] == U' ') last_space = i;
            else if (w + a > width + 1e-3f) break;  // spaces may hang past the edge
            w += a;
        }
        // An empty paragraph ends up here at once and still adds a line, so blank lines take up
        // height.
        if (i >= e) {
            Line l{start, e, 0};
            trim_end(t, l, f);
            out.push_back(l);
            return;
        }
        // With letters and spaces 10 wide and a width of 45, "ab cdef" overflows at d and is cut
        // at the space, while "abcdef" is cut after d. When not even one letter fits, start + 1
        // takes it anyway, or the loop would never advance.
        size_t cut = last_space != std::string::npos && last_space > start ? last_space : (i > start ? i : start + 1);
        Line l{start, cut, 0};
        trim_end(t, l, f);
        out.push_back(l);
        start = cut;
        while (start < e && t[start] == U' ') ++start;  // the next line starts at its word
        // Reached when the last letter alone was wider than the box; no empty line follows it.
        if (start >= e) return;
    }
}

}  // namespace

TextLayout layout_text(std::string_view utf8, const FontMetrics& f, float box_w, float box_h, HAlign h, VAlign v,
                       bool wrap) {
    const std::u32string t = decode_utf8(utf8);
    std::vector<Line> lines;
    size_t p = 0;
    while (true) {
        size_t nl = t.find(U'\n', p);
        size_t end = nl == std::u32string::npos ? t.size() : nl;
        break_paragraph(t, p, end, f, box_w, wrap, lines);
        if (nl == std::u32string::npos) break;
        p = nl + 1;
    }

    TextLayout out;
    out.height = float(lines.size()) * f.line_height();
    // Three lines of 20 in a box of 100 start at 20 for Middle. Text taller than the box gives a
    // negative top and spills over.
    float top = v == VAlign::Top ? 0 : v == VAlign::Middle ? (box_h - out.height) * 0.5f : box_h - out.height;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& l = lines[n];
        out.line_widths.push_back(l.width);
        float x = h == HAlign::Left ? 0 : h == HAlign::Center ? (box_w - l.width) * 0.5f : box_w - l.width;
        float baseline = top + float(n) * f.line_height() + f.ascent();
        for (size_t i = l.begin; i < l.end; ++i) {
            // Characters that aren't drawn still move the pen below.
            if (t[i] != U' ' && t[i] != U'\r' && t[i] != U'\t') out.glyphs.push_back({t[i], x, baseline});
            x += f.advance(t[i]) + (i + 1 < l.end ? f.kerning(t[i], t[i + 1]) : 0);
        }
    }
    return out;
}

}  // namespace hd
