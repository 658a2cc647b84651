/*
 * Decides which keys perform which player action: one key the player can change, plus fixed ones
 * that stay whatever is rebound.
 */
#include "key_bindings.h"

namespace hd {

KeyCode control_key_of(PlayerAction a) {
    switch (a) {
        case PlayerAction::Jump: return KeyCode::Space;
        case PlayerAction::Sprint: return KeyCode::LeftShift;
        case PlayerAction::Crouch: return KeyCode::LeftControl;
        case PlayerAction::Zoom: return KeyCode::Mouse1;
        default: return KeyCode::None;
    }
}

KeyBindings KeyBindings::defaults() {
    KeyBindings b;
    // Entries are looked up by the action's enum value, so this list and the one in fixed_keys
    // must keep the order of PlayerAction.
    b.key = {KeyCode::W,         KeyCode::S,           KeyCode::A, KeyCode::D, KeyCode::Space,
             KeyCode::LeftShift, KeyCode::LeftControl, KeyCode::Z, KeyCode::E, KeyCode::P};
    return b;
}

const std::vector<KeyCode>& KeyBindings::fixed_keys(PlayerAction a) {
    static const std::array<std::vector<KeyCode>, kActionCount> fixed = {{
        {KeyCode::UpArrow, KeyCode::PadUp},
        {KeyCode::DownArrow, KeyCode::PadDown},
        {KeyCode::LeftArrow, KeyCode::PadLeft},
        {KeyCode::RightArrow, KeyCode::PadRight},
        {KeyCode::PadY, KeyCode::PadA},  // A jumps when there is nothing to act on
        {KeyCode::PadLeftShoulder, KeyCode::PadLeftStick},
        {KeyCode::PadB},
        {KeyCode::Mouse1, KeyCode::PadX, KeyCode::PadRightShoulder},
        {KeyCode::PadA},  // the left mouse button too, while the pointer is captured
        {KeyCode::PadStart},
    }};
    return fixed[size_t(a)];
}

bool KeyBindings::does(PlayerAction a, KeyCode k) const {
    // Checked first so that None can never match a binding.
    if (k == KeyCode::None) return false;
    if (key[size_t(a)] == k) return true;
    for (KeyCode f : fixed_keys(a))
        if (f == k) return true;
    return false;
}

bool KeyBindings::reserved(KeyCode k) {
    // Pad and mouse buttons have fixed uses, and Escape cancels a rebind, so none of them can be
    // bound.
    if (k == KeyCode::None || k == KeyCode::Escape || is_pad_key(k) || is_mouse_key(k)) return true;
    switch (k) {
        case KeyCode::UpArrow:
        case KeyCode::DownArrow:
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow:
        case KeyCode::Return:
        case KeyCode::Tab: return true;  // they walk, and move the focus on menus
        default: return false;
    }
}

// The action that had k takes the old key, so no key ends up on two actions. From the defaults,
// giving Jump LeftControl leaves Crouch on Space. A reserved key changes nothing and returns
// false.
bool KeyBindings::rebind(PlayerAction a, KeyCode k) {
    if (reserved(k)) return false;
    KeyCode old = key[size_t(a)];
    for (auto& other : key)
        if (other == k) other = old;
    key[size_t(a)] = k;
    return true;
}

}  // namespace hd
