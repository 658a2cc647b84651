#pragma once
// The player's access options, saved with the rest of the player's data: captions for the
// sounds that carry meaning, the text size, the field of view and camera motion, hold or
// toggle for crouch and sprint, more time for every level, and pausing when the window loses
// focus. Each reads its default while the player has not chosen.
#include <string>

#include "save/settings.h"

namespace hd {

struct AccessOptions {
    static constexpr int kTextSizes = int(settings::kTextSize.hi) + 1;
    static constexpr float kMinFov = settings::kFov.lo, kMaxFov = settings::kFov.hi;
    static constexpr float kMoreTime = 1.5f;  // the level time factor with more time on

    bool captions = false;             // on by default when the sound is off
    int text_size = 0;                 // 0 normal, 1 large, 2 largest
    float fov = 60;                    // degrees, kMinFov to kMaxFov
    bool sprint_fov = true;            // the sprint widens the view
    bool camera_bob = true;            // the view bobs with her steps
    bool hold_crouch = true;           // crouch while held (false: each press toggles)
    bool hold_sprint = true;           // sprint while held (false: each press toggles)
    bool more_time = false;            // every level's time times kMoreTime
    bool pause_on_focus_loss = false;  // during play only, with no advert

    // The saved options; values out of range read clamped, with a warning.
    static AccessOptions load();
    static float text_scale(int text_size);  // the factor on every label's size

    // The preference keys, one per option (their rows of the settings table).
    static constexpr const char* kCaptions = settings::kCaptions.key;
    static constexpr const char* kTextSize = settings::kTextSize.key;
    static constexpr const char* kFov = settings::kFov.key;
    static constexpr const char* kSprintFov = settings::kSprintFov.key;
    static constexpr const char* kCameraBob = settings::kCameraBob.key;
    static constexpr const char* kHoldCrouch = settings::kHoldCrouch.key;
    static constexpr const char* kHoldSprint = settings::kHoldSprint.key;
    static constexpr const char* kMoreTimeKey = settings::kMoreTime.key;
    static constexpr const char* kFocusPause = settings::kFocusPause.key;

    static bool chosen(const char* key);  // the player has set this option
    static void save_flag(const char* key, bool on);
    static void save_text_size(int text_size);
    static void save_fov(float degrees);

    // Puts the options that hold across scenes into effect: the text size of every label.
    static void apply_globals();
};

}  // namespace hd
