#include "save/save_types.h"

#include "engine/describe.h"
#include "save/daily_reward_system.h"
#include "save/prefab_data.h"

namespace hd {

void register_save_types() {
    register_type<Prefab_Data>("Prefab_Data");
    register_type<DailyRewardSystem>("DailyRewardSystem");
}

}  // namespace hd
