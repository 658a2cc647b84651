/*
 * Moves each setting between the preference store and its row of the table. Reads and writes pass
 * through the same clamping step, while key bindings are stored as key names and checked when they
 * are read. Device input gets both through one callback that reads the store afresh on each call.
 * The store belongs to the running engine, so one must exist before anything here reads or writes.
 */
#include "save/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace hd::settings {

namespace {
Prefs& store() { return Engine::get().prefs(); }

// One warning per key and value, however often a screen reads it (the store remembers which).
void warn_once(const Setting& s, float held, float used) {
    if (!store().first_warning(s.key, std::to_string(held))) return;
    Log::warning(std::string("Settings: \"") + s.key + "\" holds " + std::to_string(held) + ", outside " +
                 std::to_string(s.lo) + " to " + std::to_string(s.hi) + "; using " + std::to_string(used));
}

float clamped(const Setting& s, float v) {
    // std::clamp would let NaN through and turn an infinity into a bound, so both take the
    // fallback instead.
    if (!std::isfinite(v)) return s.fallback;
    v = std::clamp(v, s.lo, s.hi);
    return s.whole ? std::round(v) : v;
}
}  // namespace

const Setting* find(const char* key) {
    for (const Setting* s : kAll)
        if (std::strcmp(s->key, key) == 0) return s;
    return nullptr;
}

bool chosen(const Setting& s) { return store().has_key(s.key); }

float read_or(const Setting& s, float unchosen) {
    // The caller's value is returned as given, neither clamped nor warned about.
    if (!chosen(s)) return unchosen;
    const float held = s.whole ? float(store().get_int(s.key, int(s.fallback))) : store().get_float(s.key, s.fallback);
    const float used = clamped(s, held);
    // A text size saved as 7 is used as 2 and warned about; NaN differs from everything, so it
    // warns too.
    if (used != held) warn_once(s, held, used);
    return used;
}

float read(const Setting& s) { return read_or(s, s.fallback); }

void write(const Setting& s, float v) {
    if (s.whole) store().set_int(s.key, int(clamped(s, v)));
    else store().set_float(s.key, clamped(s, v));
}

std::string key_binding_key(PlayerAction a) { return std::string("key_") + enum_name(a); }

KeyBindings key_bindings() {
    KeyBindings b = KeyBindings::defaults();
    const KeyBindings d = KeyBindings::defaults();
    for (int i = 0; i < kActionCount; ++i) {
        const std::string name = store().get_string(key_binding_key(PlayerAction(i)));
        KeyCode k;
        // The order matters: k has no value until parse_key_code succeeds, so the reserved check
        // comes last.
        if (name.empty() || !parse_key_code(name, k) || KeyBindings::reserved(k)) continue;
        b.key[size_t(i)] = k;
    }
    for (int i = 0; i < kActionCount; ++i)
        for (int j = 0; j < i; ++j)
            if (b.key[size_t(j)] == b.key[size_t(i)]) b.key[size_t(i)] = d.key[size_t(i)];
    return b;
}

void save_key_bindings(const KeyBindings& b) {
    for (int i = 0; i < kActionCount; ++i)
        store().set_string(key_binding_key(PlayerAction(i)), key_code_name(b.key[size_t(i)]));
}

InputSettings input_settings() {
    InputSettings s;
    s.bindings = key_bindings();
    s.mouse_sensitivity = read(kMouseSensitivity);
    s.invert_look = on(kInvertLook);
    return s;
}

void hand_to_engine() {
    // Without an engine there is no store to read, so input gets plain defaults.
    DeviceInput::set_settings_source([] { return Engine::current() ? input_settings() : InputSettings{}; });
}

}  // namespace hd::settings
