#pragma once
// How big a label is drawn: its font size times the game's text scale, as far as its box holds
// the text at that size (every line within the width, every word whole, the lines within the
// height), and never below the size the scene gives it.
#include <string_view>

namespace hd {

// `box_w` and `box_h` in the same reference pixels as the sizes.
int fitted_font_size(std::string_view text, int base, float scale, float box_w, float box_h, bool wrap);

}  // namespace hd
