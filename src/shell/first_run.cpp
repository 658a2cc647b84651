#include "shell/first_run.h"

#include "engine/engine.h"
#include "engine/prefs.h"
#include "save/prefab_data.h"

namespace hd {

namespace {
constexpr float kFirstVolume = 0.5f;  // as the splash sets them on a first run
}

void apply_first_run_defaults() {
    Prefs& p = Engine::get().prefs();
    if (!p.has_key(Prefab_Data::SOUND_V)) Prefab_Data::Sound_Set(kFirstVolume);
    if (!p.has_key(Prefab_Data::MUSIC_V)) Prefab_Data::Music_Set(kFirstVolume);
}

}  // namespace hd
