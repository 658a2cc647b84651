/*
 * Finds the largest whole font size, between the scene's size and its scaled size, at which a
 * label still fits its box. Each candidate is measured by running the real layout with approximate
 * font widths.
 */
#include "text_fit.h"

#include <cmath>
#include <memory>

#include "../engine.h"
#include "font_widths.h"

namespace hd {

namespace {
constexpr float kSlack = 0.97f;  // the window's hinted glyphs may come out a little wider

// The font is chosen once, on the first call, with the engine's own asset tried before the system
// paths and average widths as the last resort. The object is shared, so its size has to be set
// before each measurement.
FontWidths& widths() {
    static std::unique_ptr<FontWidths> f = [] {
        std::vector<std::filesystem::path> at = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                 "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
        if (Engine* e = Engine::current()) at.insert(at.begin(), e->config().assets_dir / "fonts" / "DejaVuSans.ttf");
        auto loaded = FontWidths::load(at);
        return loaded ? std::move(loaded) : FontWidths::average();
    }();
    return *f;
}

bool fits(std::string_view text, float px, float box_w, float box_h, bool wrap) {
    FontWidths& f = widths();
    f.set_size(px);
    const float w = box_w * kSlack;
    // A word wider than the box would be split between letters: that is cut off too.
    const std::u32string t = decode_utf8(text);
    float word = 0;
    for (char32_t c : t) {
        if (c == U' ' || c == U'\n') word = 0;
        else if ((word += f.advance(c)) > w) return false;
    }
    const TextLayout l = layout_text(text, f, w, box_h, HAlign::Left, VAlign::Top, wrap);
    // Without wrapping, layout does not limit a line's width, so the lines are checked here.
    for (float lw : l.line_widths)
        if (lw > w) return false;
    // The 2% tolerance lets three lines of 20 pass in a height of 59 (limit 60.18) but not in 58
    // (59.16).
    return float(l.line_widths.size()) * f.line_height() <= box_h * 1.02f;
}
}  // namespace

int fitted_font_size(std::string_view text, int base, float scale, float box_w, float box_h, bool wrap) {
    const int target = int(std::lround(float(base) * scale));
    if (target <= base || text.empty()) return base;
    // Base 20 at scale 1.5 tries 30 down to 21. The base size itself is returned unmeasured, so
    // text that never fits keeps it.
    for (int px = target; px > base; --px)
        if (fits(text, float(px), box_w, box_h, wrap)) return px;
    return base;
}

}  // namespace hd
