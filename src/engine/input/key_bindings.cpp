#include "key_bindings.h"

#include "../prefs.h"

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
    if (k == KeyCode::None) return false;
    if (key[size_t(a)] == k) return true;
    for (KeyCode f : fixed_keys(a))
        if (f == k) return true;
    return false;
}

bool KeyBindings::reserved(KeyCode k) {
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

KeyBindings KeyBindings::load(const Prefs& prefs) {
    KeyBindings b = defaults();
    const KeyBindings d = defaults();
    for (int i = 0; i < kActionCount; ++i) {
        std::string name = prefs.get_string(pref_key(PlayerAction(i)));
        KeyCode k;
        if (name.empty() || !parse_key_code(name, k) || reserved(k)) continue;
        b.key[size_t(i)] = k;
    }
    for (int i = 0; i < kActionCount; ++i)
        for (int j = 0; j < i; ++j)
            if (b.key[size_t(j)] == b.key[size_t(i)]) b.key[size_t(i)] = d.key[size_t(i)];
    return b;
}

bool KeyBindings::rebind(PlayerAction a, KeyCode k) {
    if (reserved(k)) return false;
    KeyCode old = key[size_t(a)];
    for (auto& other : key)
        if (other == k) other = old;
    key[size_t(a)] = k;
    return true;
}

void KeyBindings::save(Prefs& prefs) const {
    for (int i = 0; i < kActionCount; ++i) prefs.set_string(pref_key(PlayerAction(i)), key_code_name(key[size_t(i)]));
}

}  // namespace hd
