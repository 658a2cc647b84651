/*
 * Reads the saved access options into one struct, writes single options back and hands the text
 * size to the UI. Values pass through the settings table both ways. The save functions do not
 * touch the UI themselves, so a new text size reaches the labels once apply_globals runs and loads
 * it again.
 */
#include "save/access_options.h"

#include <string>

#include "common/guard.h"
#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "save/prefab_data.h"

namespace hd {

namespace {
// The length follows the setting's upper bound, so raising that bound without adding a factor here
// would leave a zero scale at the end.
constexpr float kTextScales[AccessOptions::kTextSizes] = {1.0f, 1.2f, 1.4f};

// A key of the settings table (the options' own constants); another is a programmer's slip.
const Setting& row(const char* key) { return need(settings::find(key), std::string("the setting ") + key); }
}  // namespace

AccessOptions AccessOptions::load() {
    AccessOptions o;
    // Players who turn the sound off get the captions unless they have chosen otherwise.
    o.captions = settings::read_or(settings::kCaptions, Prefab_Data::Get_Sound() <= 0.0f ? 1.0f : 0.0f) != 0;
    o.text_size = int(settings::read(settings::kTextSize));
    o.fov = settings::read(settings::kFov);
    o.sprint_fov = settings::on(settings::kSprintFov);
    o.camera_bob = settings::on(settings::kCameraBob);
    o.hold_crouch = settings::on(settings::kHoldCrouch);
    o.hold_sprint = settings::on(settings::kHoldSprint);
    o.more_time = settings::on(settings::kMoreTime);
    o.pause_on_focus_loss = settings::on(settings::kFocusPause);
    return o;
}

// An index outside the table is held to its ends: 7 gives 1.4, -1 gives 1.0.
float AccessOptions::text_scale(int text_size) { return kTextScales[std::clamp(text_size, 0, kTextSizes - 1)]; }

bool AccessOptions::chosen(const char* key) { return settings::chosen(row(key)); }

void AccessOptions::save_flag(const char* key, bool on) { settings::write_on(row(key), on); }
void AccessOptions::save_text_size(int text_size) { settings::write(settings::kTextSize, float(text_size)); }
void AccessOptions::save_fov(float degrees) { settings::write(settings::kFov, degrees); }

void AccessOptions::apply_globals() { Engine::get().ui().text_scale = text_scale(load().text_size); }

}  // namespace hd
