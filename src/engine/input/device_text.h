#pragma once
// A label that speaks to the device in hand: one wording for touch, one for mouse and keyboard
// and one for a gamepad, picked by the device used last. "{Interact}", "{Jump}", ... in a
// wording become the name of the key bound to that action now ("E", "Space", "A").
// Objects listed in `touchOnly` (a finger's demonstration) show only to touch players.
#include <string>
#include <vector>

#include "../component.h"
#include "../ref.h"
#include "device_input.h"

namespace hd {

class Object;

class DeviceText : public Component {
public:
    std::string touch, keyboard, gamepad;  // touch's defaults to the label's text; an empty one falls back to it
    std::vector<Ref<Object>> touch_only;

    void OnEnable() override { apply(); }
    void Update() override { apply(); }
    static void describe(Describe<DeviceText>& d);

    // The wording for `device` with the keys of `b` filled in.
    std::string wording(InputDevice device, const KeyBindings& b) const;

private:
    void apply();
    bool took_label_ = false;
};

// How a player reads a key: "E", "Space", "Left Shift", "Left Click", and the pad's "A", "Start".
std::string key_display_name(KeyCode k);
// The key or button that does `a` on `device` now: the bound key, or the pad's button.
std::string action_key_text(PlayerAction a, InputDevice device, const KeyBindings& b);

}  // namespace hd
