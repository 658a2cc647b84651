#include "save/save_types.h"

#include "engine/describe.h"
#include "save/prefab_data.h"
#include "save/settings.h"

namespace hd {

void register_save_types() {
    register_type<Prefab_Data>("Prefab_Data");
    // The engine's device input reads the player's keys and mouse settings through this.
    settings::hand_to_engine();
}

}  // namespace hd
