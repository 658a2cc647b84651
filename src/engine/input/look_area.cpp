#include "look_area.h"

#include "../describe.h"

namespace hd {

void LookArea::feed(InputFrame& f) {
    f.add_axis(horizontalAxis, motion_.x * sensitivity + device_stick.x);
    f.add_axis(verticalAxis, motion_.y * sensitivity + device_stick.y);
    motion_ = {};
}

void LookArea::describe(Describe<LookArea>& d) {
    d.base<UiBehaviour>();
    d.field("horizontalAxis", &LookArea::horizontalAxis).field("verticalAxis", &LookArea::verticalAxis);
    d.field("sensitivity", &LookArea::sensitivity);
}

}  // namespace hd
