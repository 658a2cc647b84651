#include <gtest/gtest.h>

#include "engine/ui/text_fit.h"

namespace hd {
namespace {

// Sizes against DejaVu Sans's widths (or the average letter without the font): a label grows
// by the text scale while its box holds it whole, and never shrinks below its own size.
TEST(TextFit, ALabelGrowsAsFarAsItsBoxHoldsItWhole) {
    struct Case {
        const char* text;
        int base;
        float scale;
        float w, h;
        bool wrap;
        int at_least, at_most;
    };
    const Case cases[] = {
        {"PLAY", 96, 1.4f, 536, 180, true, 134, 134},                  // room to spare: the full step
        {"PLAY", 96, 1.0f, 536, 180, true, 96, 96},                    // normal size: as the scene has it
        {"HEAD BOB WHILE WALKING", 34, 1.4f, 480, 100, true, 34, 47},  // one line that nearly fills its box
        {"SETTINGS", 46, 1.4f, 150, 130, true, 46, 46},                // already too wide: never smaller
        {"a b c d e f g h", 40, 1.2f, 1000, 30, true, 40, 40},         // too low for a bigger line
    };
    for (const Case& c : cases) {
        const int px = fitted_font_size(c.text, c.base, c.scale, c.w, c.h, c.wrap);
        EXPECT_GE(px, c.at_least) << c.text;
        EXPECT_LE(px, c.at_most) << c.text;
    }
}

TEST(TextFit, AWordIsNeverSplitToMakeRoom) {
    // One long word in a box just wide enough at the base size: a larger size would break it.
    const int px = fitted_font_size("Homeday", 40, 1.4f, 190, 400, true);
    EXPECT_LT(px, 56);
    EXPECT_GE(px, 40);
}

}  // namespace
}  // namespace hd
