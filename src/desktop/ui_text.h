#pragma once
// How the UI's text settings meet the screen: font pixels from reference sizes, and the nine
// alignments split into their two directions.
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace hd::desktop {

// A label's font size in reference pixels at the canvas's scale, in whole screen pixels.
int font_pixels(int reference_size, float scale);

void split_alignment(TextAlignment a, HAlign& h, VAlign& v);

}  // namespace hd::desktop
