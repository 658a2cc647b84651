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
    Ref<Toggle> captions_toggle;
    std::vector<Ref<Object>> text_size_marks;  // the mark on each text-size button, smallest first
    Ref<Slider> fov_slider;                    // 60 to 100 degrees
    Ref<Text> fov_label;                       // the chosen degrees
    Ref<Toggle> sprint_fov_toggle;
    Ref<Toggle> camera_bob_toggle;
    Ref<Toggle> hold_crouch_toggle;
    Ref<Toggle> hold_sprint_toggle;
    Ref<Toggle> more_time_toggle;
    Ref<Toggle> focus_pause_toggle;

    void Start() override;  // shows the saved options
    void show_options();

    void Captions_Function(Toggle* t);
    void text_size_function(int size);  // 0 normal, 1 large, 2 largest
    void Fov_Function(float degrees);
    void sprint_fov_function(Toggle* t);
    void camera_bob_function(Toggle* t);
    void hold_crouch_function(Toggle* t);
    void hold_sprint_function(Toggle* t);
    void more_time_function(Toggle* t);
    void focus_pause_function(Toggle* t);

    static void describe(Describe<AccessSettings>& d);

private:
    void show_text_size(int size);
    void show_fov(float degrees);
};

}  // namespace hd
