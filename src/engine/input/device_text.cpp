/*
 * Builds the text players read for keys and actions, and keeps a label's wording in step with the
 * device used last. On enable and on each update, apply picks a wording, fills in its action names
 * from the current bindings and writes the result to the Text beside it. Because it runs every
 * update, a rebinding or a change of device shows without any notice being sent.
 */
#include "device_text.h"

#include "../describe.h"
#include "../engine.h"
#include "../object.h"
#include "../ui/graphic.h"
#include "input_system.h"

namespace hd {

std::string key_display_name(KeyCode k) {
    switch (k) {
        case KeyCode::LeftShift: return "Left Shift";
        case KeyCode::RightShift: return "Right Shift";
        case KeyCode::LeftControl: return "Left Ctrl";
        case KeyCode::RightControl: return "Right Ctrl";
        case KeyCode::LeftAlt: return "Left Alt";
        case KeyCode::RightAlt: return "Right Alt";
        case KeyCode::UpArrow: return "↑";
        case KeyCode::DownArrow: return "↓";
        case KeyCode::LeftArrow: return "←";
        case KeyCode::RightArrow: return "→";
        case KeyCode::Mouse0: return "Left Click";
        case KeyCode::Mouse1: return "Right Click";
        case KeyCode::Mouse2: return "Middle Click";
        case KeyCode::PadLeftShoulder: return "LB";
        case KeyCode::PadRightShoulder: return "RB";
        case KeyCode::PadLeftStick: return "L3";
        case KeyCode::PadRightStick: return "R3";
        case KeyCode::PadUp: return "D-pad ↑";
        case KeyCode::PadDown: return "D-pad ↓";
        case KeyCode::PadLeft: return "D-pad ←";
        case KeyCode::PadRight: return "D-pad →";
        default: break;
    }
    std::string n = key_code_name(k);
    // Strips the prefix, so Alpha7 reads as 7 and PadX as X.
    if (n.rfind("Alpha", 0) == 0) return n.substr(5);
    if (n.rfind("Pad", 0) == 0) return n.substr(3);
    return n;
}

std::string action_key_text(PlayerAction a, InputDevice device, const KeyBindings& b) {
    // The first pad button in the fixed list gives the name, so Jump reads Y although A can jump
    // too. Without a pad button the bound key is named.
    if (device == InputDevice::Gamepad)
        for (KeyCode k : KeyBindings::fixed_keys(a))
            if (is_pad_key(k)) return key_display_name(k);
    return key_display_name(b.key[size_t(a)]);
}

std::string DeviceText::wording(InputDevice device, const KeyBindings& b) const {
    const std::string& pick = device == InputDevice::Gamepad         ? gamepad
                              : device == InputDevice::KeyboardMouse ? keyboard
                                                                     : touch;
    const std::string& w = pick.empty() ? touch : pick;
    std::string out;
    for (size_t i = 0; i < w.size();) {
        // Example: for {Jump} at position 0, close is 5 and the name is the 4 characters between.
        // An unclosed brace or an unknown name is copied as it stands, one character at a time.
        size_t close = w[i] == '{' ? w.find('}', i) : std::string::npos;
        PlayerAction a;
        if (close != std::string::npos && parse_enum(std::string_view(w).substr(i + 1, close - i - 1), a)) {
            out += action_key_text(a, device, b);
            i = close + 1;
        } else {
            out += w[i++];
        }
    }
    return out;
}

void DeviceText::apply() {
    Engine* e = Engine::current();
    if (!e) return;
    const DeviceInput& d = e->input().device();
    if (auto* t = object()->get_component<Text>()) {
        // Done once, since the label later holds a filled-in wording; reading it again would lose
        // the placeholders.
        if (!took_label_) {  // the label's own text is the touch wording unless one is given
            took_label_ = true;
            if (touch.empty()) touch = t->text;
        }
        std::string s = wording(d.last_device(), d.bindings());
        if (t->text != s) t->text = std::move(s);
    }
    const bool touching = d.last_device() == InputDevice::Touch;
    // Only objects whose state differs are switched, so nothing is toggled on every update; empty
    // references are skipped.
    for (auto& r : touch_only)
        if (Object* o = r.get(); o && o->active_self() != touching) o->set_active(touching);
}

void DeviceText::describe(Describe<DeviceText>& d) {
    d.base<Component>();
    d.field("touch", &DeviceText::touch)
        .field("keyboard", &DeviceText::keyboard)
        .field("gamepad", &DeviceText::gamepad);
    d.field("touchOnly", &DeviceText::touch_only);
}

}  // namespace hd
