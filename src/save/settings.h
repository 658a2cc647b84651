#pragma once
// The player's settings in one table: each saved setting's key, what it reads while the player
// has not chosen, and the range a build writes. Reads and writes go through the table clamped,
// so no caller keeps its own copy of a key or its bounds, and a value no build writes reads
// clamped with one warning per key and value.
#include "engine/input/device_input.h"
#include "engine/input/key_bindings.h"

namespace hd {

struct Setting {
    const char* key;
    float fallback;  // read while the player has not chosen
    float lo, hi;    // what a build writes; anything else reads clamped
    bool whole;      // saved as a whole number (a switch or a choice), else as a float
};

namespace settings {

inline constexpr Setting kMouseSensitivity{"mouse_sensitivity", 1.0f, 0.1f, 5.0f, false};
inline constexpr Setting kInvertLook{"invert_look", 0, 0, 1, true};
inline constexpr Setting kGuidance{"guidance", 1, 0, 1, true};
inline constexpr Setting kMusicVolume{"music_v", 0, 0, 1, false};
inline constexpr Setting kSoundVolume{"sound_v", 0, 0, 1, false};
// The level a switched-off volume comes back at: its slider's when it was switched off.
inline constexpr Setting kMusicOnLevel{"music_on_v", 1, 0, 1, false};
inline constexpr Setting kSoundOnLevel{"sound_on_v", 1, 0, 1, false};
inline constexpr Setting kCaptions{"access_captions", 0, 0, 1, true};  // unchosen: on while the sound is off
inline constexpr Setting kTextSize{"access_text_size", 0, 0, 2, true};
inline constexpr Setting kFov{"access_fov", 60, 60, 100, false};
inline constexpr Setting kSprintFov{"access_sprint_fov", 1, 0, 1, true};
inline constexpr Setting kCameraBob{"access_camera_bob", 1, 0, 1, true};
inline constexpr Setting kHoldCrouch{"access_hold_crouch", 1, 0, 1, true};
inline constexpr Setting kHoldSprint{"access_hold_sprint", 1, 0, 1, true};
inline constexpr Setting kMoreTime{"access_more_time", 0, 0, 1, true};
inline constexpr Setting kFocusPause{"access_focus_pause", 0, 0, 1, true};

inline constexpr const Setting* kAll[] = {&kMouseSensitivity, &kInvertLook,   &kGuidance,     &kMusicVolume,
                                          &kSoundVolume,      &kMusicOnLevel, &kSoundOnLevel, &kCaptions,
                                          &kTextSize,         &kFov,          &kSprintFov,    &kCameraBob,
                                          &kHoldCrouch,       &kHoldSprint,   &kMoreTime,     &kFocusPause};

const Setting* find(const char* key);  // the row of a key, or null
bool chosen(const Setting& s);         // the player has saved a value
float read(const Setting& s);          // clamped; the fallback while unchosen
inline bool on(const Setting& s) { return read(s) != 0; }
float read_or(const Setting& s, float unchosen);  // with a fallback worked out by the caller
void write(const Setting& s, float v);            // clamped to the range
inline void write_on(const Setting& s, bool v) { write(s, v ? 1.0f : 0.0f); }

// The keyboard keys of the player's actions ("key_Jump" = "J"): an absent, unknown or reserved
// name keeps the default, and a key that two actions claim stays with the first.
std::string key_binding_key(PlayerAction a);
KeyBindings key_bindings();
void save_key_bindings(const KeyBindings& b);

// What the engine's device input needs of them, read as it drives the controls each frame; the
// engine keeps no key of the game's.
InputSettings input_settings();
void hand_to_engine();  // installs input_settings as the engine's source

}  // namespace settings
}  // namespace hd
