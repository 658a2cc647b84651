#pragma once
// The music and sound controls of the settings panel: a toggle and a slider for each saved
// volume, kept in agreement with each other and with what plays.
#include "engine/ref.h"

namespace hd {

class MenuSounds;
class Object;
class Toggle;
struct Setting;
struct UI;

class SoundSettings {
public:
    SoundSettings(const UI& ui, MenuSounds& sounds) : ui_(ui), sounds_(sounds) {}

    void show_toggles();  // showing them changes nothing saved
    void show_sliders();
    // Off remembers the slider's level and silences; on brings that level back.
    void switch_music(Toggle* toggle);
    void switch_sound(Toggle* toggle);
    void slide_music(float value);
    void slide_sound(float value);

private:
    void switch_volume(Toggle& t, const Ref<Object>& slider, const char* what, const Setting& keep,
                       void (*save)(float));
    void slide_volume(float v, Toggle& t, void (*save)(float));

    const UI& ui_;
    MenuSounds& sounds_;
};

}  // namespace hd
