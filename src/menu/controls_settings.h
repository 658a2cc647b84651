#pragma once
// The settings panel's Controls page: the keyboard key of each action (press its button, then
// the new key; Escape keeps the old one), mouse sensitivity, invert look and the guidance to the
// task at hand. Each change is saved with the player's data at once.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Slider;
class Text;
class Toggle;

class ControlsSettings : public Component {
public:
    std::vector<Ref<Text>> key_labels;  // one a player action, in the actions' order
    Ref<Slider> sensitivity_slider;     // 0.25 to 3
    Ref<Text> sensitivity_label;
    Ref<Toggle> invert_toggle;
    Ref<Toggle> guidance_toggle;

    void Start() override { show_options(); }
    void Update() override;
    void show_options();

    void Rebind_Function(int action);  // listens for the action's new key
    void Sensitivity_Function(float value);
    void Invert_Function(Toggle* t);
    void Guidance_Function(Toggle* t);
    void Reset_Function();  // the default keys back

    static void describe(Describe<ControlsSettings>& d);

private:
    int listening_ = -1;
};

}  // namespace hd
