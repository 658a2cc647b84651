#pragma once
// How the UI's text sizes meet the screen: font pixels from reference sizes.

namespace hd::desktop {

// A label's font size in reference pixels at the canvas's scale, in whole screen pixels.
int font_pixels(int reference_size, float scale);

}  // namespace hd::desktop
