/*
 * Registers the menu's types under string names, then connects the advert payouts, in a single
 * call.
 */
#include "menu/menu_types.h"

#include "engine/describe.h"
#include "menu/access_settings.h"
#include "menu/controls_settings.h"
#include "menu/daily_reward_system.h"
#include "menu/level_hint.h"
#include "menu/menu_records.h"
#include "menu/menu_script.h"
#include "menu/star_row.h"

namespace hd {

void register_menu_types() {
    register_type<UI>("UI");
    register_type<Family_Texture>("Family_Texture");
    register_type<MenuScript>("MenuScript");
    register_type<DailyRewardSystem>("DailyRewardSystem");
    register_type<LevelHint>("LevelHint");
    register_type<Star_Row>("Star_Row");
    register_type<ControlsSettings>("ControlsSettings");
    register_type<AccessSettings>("AccessSettings");

    // A Coins_200 advert, for example, then runs Get_Reward_Coin1 by name on the current
    // MenuScript; this call also sets the hook that hides the app-open backdrop.
    MenuScript::listen_to_adverts();
    DailyRewardSystem::listen_to_adverts();
}

}  // namespace hd
