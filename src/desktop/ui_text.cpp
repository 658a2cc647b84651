/*
 * Scales a reference font size to whole pixels, held between 4 and 256.
 */
#include "ui_text.h"

#include <algorithm>
#include <cmath>

namespace hd::desktop {

int font_pixels(int reference_size, float scale) {
    return std::clamp(int(std::lround(float(reference_size) * scale)), 4, 256);
}

}  // namespace hd::desktop
