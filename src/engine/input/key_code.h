/*
 * Defines the key codes shared by bindings, devices and controls, and their translation to and
 * from names. A code doubles as an index into the per-key arrays, and the pad and mouse tests
 * compare positions in the enum, so the order of declaration carries meaning.
 */
#pragma once
// Virtual key codes of the input model, written by name in scene files ("LeftShift").
#include "../enum_names.h"

namespace hd {

// Values run from 0 without gaps, which lets size_t(k) index arrays of kKeyCodeCount entries.
// Assigning explicit values could break that.
enum class KeyCode {
    // Being 0, this is what a value-initialized key holds, such as each entry of KeyBindings::key
    // before it is filled.
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    // The three mouse buttons must stay together, with Mouse0 first and Mouse2 last, for
    // is_mouse_key to hold.
    Mouse0, Mouse1, Mouse2,
    // A game controller's buttons, by their place on the pad.
    PadA, PadB, PadX, PadY, PadStart, PadBack, PadLeftShoulder, PadRightShoulder, PadLeftStick, PadRightStick,
    // PadRight ends the range that is_pad_key tests. A pad button added after it would not count
    // as reserved and could not be named in gamepad hints.
    PadUp, PadDown, PadLeft, PadRight,
    // Stays last and is no key: it has no name in the table below.
    Count
};
// Now 69, with None at 0 and PadRight at 68.
constexpr int kKeyCodeCount = int(KeyCode::Count);

// Each new code needs an entry here. The spellings matter beyond display: saved bindings are
// matched against them, so after a renaming the old name no longer parses and the action keeps its
// default. key_display_name also relies on the "Alpha" and "Pad" prefixes.
template <> struct EnumNames<KeyCode> {
    static constexpr std::pair<KeyCode, const char*> list[] = {
        {KeyCode::None, "None"},
        {KeyCode::A, "A"}, {KeyCode::B, "B"}, {KeyCode::C, "C"}, {KeyCode::D, "D"}, {KeyCode::E, "E"}, {KeyCode::F, "F"},
        {KeyCode::G, "G"}, {KeyCode::H, "H"}, {KeyCode::I, "I"}, {KeyCode::J, "J"}, {KeyCode::K, "K"}, {KeyCode::L, "L"},
        {KeyCode::M, "M"}, {KeyCode::N, "N"}, {KeyCode::O, "O"}, {KeyCode::P, "P"}, {KeyCode::Q, "Q"}, {KeyCode::R, "R"},
        {KeyCode::S, "S"}, {KeyCode::T, "T"}, {KeyCode::U, "U"}, {KeyCode::V, "V"}, {KeyCode::W, "W"}, {KeyCode::X, "X"},
        {KeyCode::Y, "Y"}, {KeyCode::Z, "Z"},
        {KeyCode::Alpha0, "Alpha0"}, {KeyCode::Alpha1, "Alpha1"}, {KeyCode::Alpha2, "Alpha2"}, {KeyCode::Alpha3, "Alpha3"},
        {KeyCode::Alpha4, "Alpha4"}, {KeyCode::Alpha5, "Alpha5"}, {KeyCode::Alpha6, "Alpha6"}, {KeyCode::Alpha7, "Alpha7"},
        {KeyCode::Alpha8, "Alpha8"}, {KeyCode::Alpha9, "Alpha9"},
        {KeyCode::Space, "Space"}, {KeyCode::Return, "Return"}, {KeyCode::Escape, "Escape"}, {KeyCode::Tab, "Tab"},
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::LeftShift, "LeftShift"}, {KeyCode::RightShift, "RightShift"}, {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::RightControl, "RightControl"}, {KeyCode::LeftAlt, "LeftAlt"}, {KeyCode::RightAlt, "RightAlt"},
        {KeyCode::UpArrow, "UpArrow"}, {KeyCode::DownArrow, "DownArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::Mouse0, "Mouse0"}, {KeyCode::Mouse1, "Mouse1"}, {KeyCode::Mouse2, "Mouse2"},
        {KeyCode::PadA, "PadA"}, {KeyCode::PadB, "PadB"}, {KeyCode::PadX, "PadX"}, {KeyCode::PadY, "PadY"},
        {KeyCode::PadStart, "PadStart"}, {KeyCode::PadBack, "PadBack"}, {KeyCode::PadLeftShoulder, "PadLeftShoulder"},
        {KeyCode::PadRightShoulder, "PadRightShoulder"}, {KeyCode::PadLeftStick, "PadLeftStick"},
        {KeyCode::PadRightStick, "PadRightStick"}, {KeyCode::PadUp, "PadUp"}, {KeyCode::PadDown, "PadDown"},
        {KeyCode::PadLeft, "PadLeft"}, {KeyCode::PadRight, "PadRight"}};
};
template <> struct Codec<KeyCode> : NamedEnumCodec<KeyCode> {};

inline const char* key_code_name(KeyCode k) { return enum_name(k); }
inline bool is_pad_key(KeyCode k) { return k >= KeyCode::PadA && k <= KeyCode::PadRight; }
inline bool is_mouse_key(KeyCode k) { return k >= KeyCode::Mouse0 && k <= KeyCode::Mouse2; }
// Check the result before using out, as KeyBindings::load does to pass over unknown names.
inline bool parse_key_code(std::string_view name, KeyCode& out) { return parse_enum(name, out); }

}  // namespace hd
