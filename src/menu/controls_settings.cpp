/*
 * Carries the Controls page's options between its widgets and the saved settings. show_options
 * fills the widgets from the settings, and the handlers write a change back at once. The key
 * labels go another way: Update rewrites them each frame from the bindings the input device holds,
 * or with a prompt for the action whose key is awaited, marked by listening_.
 */
#include "menu/controls_settings.h"

#include <cmath>
#include <cstdio>

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/device_text.h"
#include "engine/input/input_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "menu/menu_script.h"
#include "save/settings.h"

namespace hd {

namespace {
void click() {
    if (MenuScript* m = MenuScript::Instance.get()) m->Button_Click();
}
}  // namespace

// The widgets are set without notification, so showing an option does not run the handler that
// saves it. Each widget is optional; one that is not wired is passed over.
void ControlsSettings::show_options() {
    const float sens = settings::read(settings::kMouseSensitivity);
    if (Slider* s = sensitivity_slider.get()) s->set_value_without_notify(sens);
    if (Text* t = sensitivity_label.get()) {
        char buf[16];
        // Two significant digits at most: 0.25 shows as 0.25×, 1.5 as 1.5× and 3 as 3×.
        std::snprintf(buf, sizeof buf, "%.2g\u00D7", double(sens));
        t->set_text(buf);
    }
    if (Toggle* t = invert_toggle.get()) t->set_is_on_without_notify(settings::on(settings::kInvertLook));
    if (Toggle* t = guidance_toggle.get()) t->set_is_on_without_notify(settings::on(settings::kGuidance));
}

void ControlsSettings::Update() {
    const KeyBindings& b = Engine::get().input().device().bindings();
    // Stops at the shorter of the two lists, so spare labels never read past the bindings.
    for (size_t i = 0; i < key_labels.size() && i < size_t(kActionCount); ++i)
        if (Text* t = key_labels[i].get())
            t->set_text(int(i) == listening_ ? "PRESS A KEY" : key_display_name(b.key[i]));
}

void ControlsSettings::Rebind_Function(int action) {
    if (action < 0 || action >= kActionCount) return;
    click();
    listening_ = action;
    // The key arrives later, when the page may be gone. The captured Ref is tested before any
    // member is touched.
    Engine::get().input().device().listen_for_key([this, action, alive = Ref<ControlsSettings>(this)](KeyCode k) {
        if (!alive) return;
        listening_ = -1;
        if (k == KeyCode::None) return;  // Escape: the key stays
        KeyBindings b = settings::key_bindings();
        // Works on a copy of the saved bindings, which is stored only if rebind accepts the key.
        if (b.rebind(PlayerAction(action), k)) settings::save_key_bindings(b);
    });
}

// show_options runs again to bring the label up to date with the new value.
void ControlsSettings::Sensitivity_Function(float value) {
    settings::write(settings::kMouseSensitivity, value);
    show_options();
}

void ControlsSettings::Invert_Function(Toggle* t) {
    if (!t) return;
    click();
    settings::write_on(settings::kInvertLook, t->isOn);
}

void ControlsSettings::Guidance_Function(Toggle* t) {
    if (!t) return;
    click();
    settings::write_on(settings::kGuidance, t->isOn);
}

// Only the keys return to their defaults; sensitivity, invert look and guidance keep their values.
void ControlsSettings::Reset_Function() {
    click();
    settings::save_key_bindings(KeyBindings::defaults());
}

void ControlsSettings::describe(Describe<ControlsSettings>& d) {
    d.base<Component>();
    d.field("keyLabels", &ControlsSettings::key_labels);
    d.field("sensitivitySlider", &ControlsSettings::sensitivity_slider)
        .field("sensitivityLabel", &ControlsSettings::sensitivity_label);
    d.field("invertToggle", &ControlsSettings::invert_toggle)
        .field("guidanceToggle", &ControlsSettings::guidance_toggle);
    d.state("listening", &ControlsSettings::listening_);
    d.op("Rebind_Function", &ControlsSettings::Rebind_Function);
    d.op("Sensitivity_Function", &ControlsSettings::Sensitivity_Function);
    d.op("Invert_Function", &ControlsSettings::Invert_Function)
        .op("Guidance_Function", &ControlsSettings::Guidance_Function);
    d.op("Reset_Function", &ControlsSettings::Reset_Function);
}

}  // namespace hd
