/*
 * Keeps the toggle, the slider and the saved value of the music and sound volumes in step. The
 * handlers for each volume pass their own controls and save function to a shared routine, which
 * saves first and then has MenuSounds apply what was saved. Controls are moved without
 * notification, so a change made here does not come back as another change by the player.
 */
#include "menu/sound_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "menu/menu_records.h"
#include "menu/menu_sounds.h"
#include "menu/menu_steps.h"
#include "save/prefab_data.h"
#include "save/settings.h"

namespace hd {

using namespace menu;

namespace {
// NaN would slip through both of clamp's comparisons, so it becomes 0 here, as do the infinities.
float level(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

// A toggle is on while its volume is heard at all.
void SoundSettings::show_toggles() {
    const float sound = Prefab_Data::Get_Sound();
    const float music = Prefab_Data::Get_Music();
    need(ui_.musicToggle, "ui.musicToggle").set_is_on_without_notify(music > 0.0f);
    need(ui_.soundToggle, "ui.soundToggle").set_is_on_without_notify(sound > 0.0f);
}

void SoundSettings::show_sliders() {
    component<Slider>(ui_.Music_Slider, "ui.Music_Slider").set_value_without_notify(Prefab_Data::Get_Music());
    component<Slider>(ui_.Sound_Slider, "ui.Sound_Slider").set_value_without_notify(Prefab_Data::Get_Sound());
}

// Full volume comes back when no level was kept. The slider follows, so toggle, slider and
// sound always agree.
void SoundSettings::switch_volume(Toggle& t, const Ref<Object>& slider_object, const char* what, const Setting& keep,
                                  void (*save)(float)) {
    Slider& slider = component<Slider>(slider_object, what);
    if (t.isOn) {
        float v = settings::read(keep);
        if (v <= 0.0f) v = 1.0f;
        save(v);
        slider.set_value_without_notify(v);
    } else {
        // Read before the slider is zeroed below: at 0.6, 0.6 is kept and 0 saved, and switching
        // on brings 0.6 back. A slider already at 0 leaves the earlier kept level alone.
        if (slider.value > 0.0f) settings::write(keep, slider.value);
        save(0.0f);
        slider.set_value_without_notify(0.0f);
    }
    sounds_.apply_saved_volumes();
}

// Sliding to 0 turns the toggle off and anything higher turns it on. The kept level is not touched
// here.
void SoundSettings::slide_volume(float v, Toggle& t, void (*save)(float)) {
    v = level(v);
    save(v);
    t.set_is_on_without_notify(v > 0.0f);
    sounds_.apply_saved_volumes();
}

void SoundSettings::switch_music(Toggle* toggle) {
    switch_volume(need(toggle, "the music toggle"), ui_.Music_Slider, "ui.Music_Slider", settings::kMusicOnLevel,
                  &Prefab_Data::Music_Set);
}

void SoundSettings::switch_sound(Toggle* toggle) {
    switch_volume(need(toggle, "the sound toggle"), ui_.Sound_Slider, "ui.Sound_Slider", settings::kSoundOnLevel,
                  &Prefab_Data::Sound_Set);
}

void SoundSettings::slide_music(float value) {
    slide_volume(value, need(ui_.musicToggle, "ui.musicToggle"), &Prefab_Data::Music_Set);
}

void SoundSettings::slide_sound(float value) {
    slide_volume(value, need(ui_.soundToggle, "ui.soundToggle"), &Prefab_Data::Sound_Set);
}

}  // namespace hd
