#pragma once
// The settings panel's Access page: captions, text size, field of view and camera motion,
// hold or toggle for crouch and sprint, more time, pause on focus loss. Each control saves
// its option at once; the page shows the saved options whenever the menu starts.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Object;
class Slider;
class Text;
class Toggle;

class AccessSettings : public Component {
public:
    Ref<Toggle> captionsToggle;
    std::vector<Ref<Object>> textSizeMarks;  // the mark on each text-size button, smallest first
    Ref<Slider> fovSlider;                   // 60 to 100 degrees
    Ref<Text> fovLabel;                      // the chosen degrees
    Ref<Toggle> sprintFovToggle;
    Ref<Toggle> cameraBobToggle;
    Ref<Toggle> holdCrouchToggle;
    Ref<Toggle> holdSprintToggle;
    Ref<Toggle> moreTimeToggle;
    Ref<Toggle> focusPauseToggle;

    void Start() override;  // shows the saved options
    void show_options();

    void Captions_Function(Toggle* t);
    void TextSize_Function(int size);  // 0 normal, 1 large, 2 largest
    void Fov_Function(float degrees);
    void SprintFov_Function(Toggle* t);
    void CameraBob_Function(Toggle* t);
    void HoldCrouch_Function(Toggle* t);
    void HoldSprint_Function(Toggle* t);
    void MoreTime_Function(Toggle* t);
    void FocusPause_Function(Toggle* t);

    static void describe(Describe<AccessSettings>& d);

private:
    void show_text_size(int size);
    void show_fov(float degrees);
};

}  // namespace hd
