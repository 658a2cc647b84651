/*
 * Turns the pixel movement gathered since the last frame, plus the stick's value, into two axis
 * contributions, then zeroes the movement so it counts once.
 */
#include "look_area.h"

#include "../describe.h"

namespace hd {

void LookArea::feed(InputFrame& f) {
    f.add_axis(horizontal_axis, motion_.x * sensitivity + device_stick.x);
    f.add_axis(vertical_axis, motion_.y * sensitivity + device_stick.y);
    motion_ = {};
}

void LookArea::describe(Describe<LookArea>& d) {
    d.base<UiBehaviour>();
    d.field("horizontalAxis", &LookArea::horizontal_axis).field("verticalAxis", &LookArea::vertical_axis);
    d.field("sensitivity", &LookArea::sensitivity);
}

}  // namespace hd
