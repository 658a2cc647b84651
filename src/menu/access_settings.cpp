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
    if (Toggle* x = t.get()) x->set_is_on_without_notify(on);
}

// A toggle's change list passes the toggle; its state is the option.
void save(Toggle* t, const char* key) {
    AccessOptions::save_flag(key, need(t, "the toggle").isOn);
    if (MenuScript* m = MenuScript::Instance.get()) m->Button_Click();
}
}  // namespace

void AccessSettings::Start() { show_options(); }

void AccessSettings::show_options() {
    const AccessOptions o = AccessOptions::load();
    show(captionsToggle, o.captions);
    show_text_size(o.textSize);
    if (Slider* s = fovSlider.get()) s->set_value_without_notify(o.fov);
    show_fov(o.fov);
    show(sprintFovToggle, o.sprintFov);
    show(cameraBobToggle, o.cameraBob);
    show(holdCrouchToggle, o.holdCrouch);
    show(holdSprintToggle, o.holdSprint);
    show(moreTimeToggle, o.moreTime);
    show(focusPauseToggle, o.pauseOnFocusLoss);
}

void AccessSettings::show_text_size(int size) {
    for (size_t i = 0; i < textSizeMarks.size(); ++i)
        if (Object* m = textSizeMarks[i].get()) m->set_active(int(i) == size);
}

void AccessSettings::show_fov(float degrees) {
    if (Text* t = fovLabel.get()) t->set_text(std::to_string(int(std::lround(degrees))) + "\u00B0");
}

void AccessSettings::Captions_Function(Toggle* t) { save(t, AccessOptions::kCaptions); }
void AccessSettings::SprintFov_Function(Toggle* t) { save(t, AccessOptions::kSprintFov); }
void AccessSettings::CameraBob_Function(Toggle* t) { save(t, AccessOptions::kCameraBob); }
void AccessSettings::HoldCrouch_Function(Toggle* t) { save(t, AccessOptions::kHoldCrouch); }
void AccessSettings::HoldSprint_Function(Toggle* t) { save(t, AccessOptions::kHoldSprint); }
void AccessSettings::MoreTime_Function(Toggle* t) { save(t, AccessOptions::kMoreTimeKey); }
void AccessSettings::FocusPause_Function(Toggle* t) { save(t, AccessOptions::kFocusPause); }

// The new size shows at once, on this page and on every label of the game.
void AccessSettings::TextSize_Function(int size) {
    if (MenuScript* m = MenuScript::Instance.get()) m->Button_Click();
    AccessOptions::save_text_size(size);
    AccessOptions::apply_globals();
    show_text_size(AccessOptions::load().textSize);
}

void AccessSettings::Fov_Function(float degrees) {
    const float whole = std::round(degrees);  // whole degrees, as the label shows them
    AccessOptions::save_fov(whole);
    show_fov(AccessOptions::load().fov);
}

void AccessSettings::describe(Describe<AccessSettings>& d) {
    using A = AccessSettings;
    d.base<Component>();
    d.field("captionsToggle", &A::captionsToggle).field("textSizeMarks", &A::textSizeMarks);
    d.field("fovSlider", &A::fovSlider).field("fovLabel", &A::fovLabel);
    d.field("sprintFovToggle", &A::sprintFovToggle).field("cameraBobToggle", &A::cameraBobToggle);
    d.field("holdCrouchToggle", &A::holdCrouchToggle).field("holdSprintToggle", &A::holdSprintToggle);
    d.field("moreTimeToggle", &A::moreTimeToggle).field("focusPauseToggle", &A::focusPauseToggle);
    d.op("Captions_Function", &A::Captions_Function).op("TextSize_Function", &A::TextSize_Function);
    d.op("Fov_Function", &A::Fov_Function).op("SprintFov_Function", &A::SprintFov_Function);
    d.op("CameraBob_Function", &A::CameraBob_Function).op("HoldCrouch_Function", &A::HoldCrouch_Function);
    d.op("HoldSprint_Function", &A::HoldSprint_Function).op("MoreTime_Function", &A::MoreTime_Function);
    d.op("FocusPause_Function", &A::FocusPause_Function);
    d.failures_as_info({"Captions_Function", "TextSize_Function", "Fov_Function", "SprintFov_Function",
                        "CameraBob_Function", "HoldCrouch_Function", "HoldSprint_Function", "MoreTime_Function",
                        "FocusPause_Function"});
}

}  // namespace hd
