/*
 * Merges finger and device presses into one report for the key at each feed, either held or
 * tapped, and remembers presses too short for a feed to see.
 */
#include "control_button.h"

#include "../describe.h"

namespace hd {

void ControlButton::pointer_down(const PointerEvent&) {
    if (!usable()) return;
    finger_ = true;
    pressed_since_feed_ = true;
}

void ControlButton::pointer_up(const PointerEvent&, bool) {
    // A press that an earlier feed saw was reported as held, so only one begun since the last feed
    // becomes a tap.
    if (finger_ && pressed_since_feed_) tapped_ = true;
    finger_ = false;
}

void ControlButton::feed(InputFrame& f) {
    if (held()) f.hold(key);
    else if (tapped_ || device_tapped) f.tap(key);
    pressed_since_feed_ = tapped_ = false;
}

void ControlButton::release() {
    finger_ = pressed_since_feed_ = tapped_ = false;
    device_held = device_tapped = false;
}

void ControlButton::describe(Describe<ControlButton>& d) {
    d.base<UiBehaviour>();
    d.field("key", &ControlButton::key);
    d.property(
        "held", [](ControlButton& b) { return Value::of(b.held()); },
        [](ControlButton&, const Value&) { return false; });
}

}  // namespace hd
