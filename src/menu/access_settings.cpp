/*
 * Connects the accessibility page's widgets to the saved AccessOptions. Start loads the options
 * and fills in every widget; after that each change handler saves its own option straight away, so
 * there is no separate apply step. The toggle handlers share one save helper, while text size and
 * field of view read the stored value back before showing it. Widgets that are not wired are
 * skipped when the page is filled.
 */
#include "menu/access_settings.h"

#include <cmath>

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "menu/menu_script.h"
#include "menu/menu_steps.h"
#include "save/access_options.h"

namespace hd {

using namespace menu;

namespace {
void show(const Ref<Toggle>& t, bool on) {
    // Set without notifying, because filling the page must not run the toggle's change list, which
    // would save the option again and count as a button click.
    if (Toggle* x = t.get()) x->set_is_on_without_notify(on);
}

// A toggle's change list passes the toggle; its state is the option.
void save(Toggle* t, const char* key) {
    AccessOptions::save_flag(key, need(t, "the toggle").isOn);
    // The menu script is optional here: the option is already saved when it is absent.
    if (MenuScript* m = MenuScript::Instance.get()) m->Button_Click();
}
}  // namespace

void AccessSettings::Start() { show_options(); }

void AccessSettings::show_options() {
    const AccessOptions o = AccessOptions::load();
    show(captions_toggle, o.captions);
    show_text_size(o.text_size);
    if (Slider* s = fov_slider.get()) s->set_value_without_notify(o.fov);
    show_fov(o.fov);
    show(sprint_fov_toggle, o.sprint_fov);
    show(camera_bob_toggle, o.camera_bob);
    show(hold_crouch_toggle, o.hold_crouch);
    show(hold_sprint_toggle, o.hold_sprint);
    show(more_time_toggle, o.more_time);
    show(focus_pause_toggle, o.pause_on_focus_loss);
}

void AccessSettings::show_text_size(int size) {
    // The size is an index into the marks: size 1 turns on the second mark and turns the others
    // off. A size outside the list leaves them all off.
    for (size_t i = 0; i < text_size_marks.size(); ++i)
        if (Object* m = text_size_marks[i].get()) m->set_active(int(i) == size);
}

void AccessSettings::show_fov(float degrees) {
    // Rounds to the nearest whole degree, so 74.6 reads as 75 followed by the degree sign.
    if (Text* t = fov_label.get()) t->set_text(std::to_string(int(std::lround(degrees))) + "\u00B0");
}

void AccessSettings::Captions_Function(Toggle* t) { save(t, AccessOptions::kCaptions); }
void AccessSettings::sprint_fov_function(Toggle* t) { save(t, AccessOptions::kSprintFov); }
void AccessSettings::camera_bob_function(Toggle* t) { save(t, AccessOptions::kCameraBob); }
void AccessSettings::hold_crouch_function(Toggle* t) { save(t, AccessOptions::kHoldCrouch); }
void AccessSettings::hold_sprint_function(Toggle* t) { save(t, AccessOptions::kHoldSprint); }
void AccessSettings::more_time_function(Toggle* t) { save(t, AccessOptions::kMoreTimeKey); }
void AccessSettings::focus_pause_function(Toggle* t) { save(t, AccessOptions::kFocusPause); }

// The new size shows at once, on this page and on every label of the game.
void AccessSettings::text_size_function(int size) {
    if (MenuScript* m = MenuScript::Instance.get()) m->Button_Click();
    AccessOptions::save_text_size(size);
    // apply_globals takes no size, so the new one has to be saved before this call.
    AccessOptions::apply_globals();
    show_text_size(AccessOptions::load().text_size);
}

void AccessSettings::Fov_Function(float degrees) {
    // A slider value of 72.4 is saved as 72. The slider's own position is not moved to match.
    const float whole = std::round(degrees);  // whole degrees, as the label shows them
    AccessOptions::save_fov(whole);
    show_fov(AccessOptions::load().fov);
}

void AccessSettings::describe(Describe<AccessSettings>& d) {
    using A = AccessSettings;
    d.base<Component>();
    d.field("captionsToggle", &A::captions_toggle).field("textSizeMarks", &A::text_size_marks);
    d.field("fovSlider", &A::fov_slider).field("fovLabel", &A::fov_label);
    d.field("sprintFovToggle", &A::sprint_fov_toggle).field("cameraBobToggle", &A::camera_bob_toggle);
    d.field("holdCrouchToggle", &A::hold_crouch_toggle).field("holdSprintToggle", &A::hold_sprint_toggle);
    d.field("moreTimeToggle", &A::more_time_toggle).field("focusPauseToggle", &A::focus_pause_toggle);
    // The registered names differ in spelling from some of the methods, as with TextSize_Function
    // for text_size_function; a call by name needs the registered one.
    d.op("Captions_Function", &A::Captions_Function).op("TextSize_Function", &A::text_size_function);
    d.op("Fov_Function", &A::Fov_Function).op("SprintFov_Function", &A::sprint_fov_function);
    d.op("CameraBob_Function", &A::camera_bob_function).op("HoldCrouch_Function", &A::hold_crouch_function);
    d.op("HoldSprint_Function", &A::hold_sprint_function).op("MoreTime_Function", &A::more_time_function);
    d.op("FocusPause_Function", &A::focus_pause_function);
    // These strings repeat the op names above, so renaming an op means changing it in both places.
    d.failures_as_info({"Captions_Function", "TextSize_Function", "Fov_Function", "SprintFov_Function",
                        "CameraBob_Function", "HoldCrouch_Function", "HoldSprint_Function", "MoreTime_Function",
                        "FocusPause_Function"});
}

}  // namespace hd
