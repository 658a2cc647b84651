#include "save/access_options.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/ui_system.h"
#include "save/prefab_data.h"

namespace hd {

namespace {
constexpr int kUnset = -1;
constexpr float kTextScales[AccessOptions::kTextSizes] = {1.0f, 1.2f, 1.4f};

Prefs& store() { return Engine::get().prefs(); }

bool flag(const char* key, bool fallback) {
    const int v = store().get_int(key, kUnset);
    if (v == kUnset) return fallback;
    if (v != 0 && v != 1)
        Log::warning(std::string("AccessOptions: \"") + key + "\" holds " + std::to_string(v) + "; reading it as on");
    return v != 0;
}
}  // namespace

AccessOptions AccessOptions::load() {
    AccessOptions o;
    // Players who turn the sound off get the captions unless they have chosen otherwise.
    o.captions = flag(kCaptions, Prefab_Data::Get_Sound() <= 0.0f);
    const int size = store().get_int(kTextSize, 0);
    o.text_size = std::clamp(size, 0, kTextSizes - 1);
    if (o.text_size != size)
        Log::warning("AccessOptions: \"" + std::string(kTextSize) + "\" holds " + std::to_string(size) + "; using " +
                     std::to_string(o.text_size));
    const float fov = store().get_float(kFov, o.fov);
    o.fov = std::isfinite(fov) ? std::clamp(fov, kMinFov, kMaxFov) : kMinFov;
    if (o.fov != fov)
        Log::warning("AccessOptions: \"" + std::string(kFov) + "\" holds " + std::to_string(fov) + "; using " +
                     std::to_string(o.fov));
    o.sprint_fov = flag(kSprintFov, o.sprint_fov);
    o.camera_bob = flag(kCameraBob, o.camera_bob);
    o.hold_crouch = flag(kHoldCrouch, o.hold_crouch);
    o.hold_sprint = flag(kHoldSprint, o.hold_sprint);
    o.more_time = flag(kMoreTimeKey, o.more_time);
    o.pause_on_focus_loss = flag(kFocusPause, o.pause_on_focus_loss);
    return o;
}

float AccessOptions::text_scale(int text_size) { return kTextScales[std::clamp(text_size, 0, kTextSizes - 1)]; }

bool AccessOptions::chosen(const char* key) { return store().has_key(key); }

void AccessOptions::save_flag(const char* key, bool on) { store().set_int(key, on ? 1 : 0); }
void AccessOptions::save_text_size(int text_size) {
    store().set_int(kTextSize, std::clamp(text_size, 0, kTextSizes - 1));
}
void AccessOptions::save_fov(float degrees) {
    store().set_float(kFov, std::isfinite(degrees) ? std::clamp(degrees, kMinFov, kMaxFov) : kMinFov);
}

void AccessOptions::apply_globals() { Engine::get().ui().text_scale = text_scale(load().text_size); }

}  // namespace hd
