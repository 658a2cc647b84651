/*
 * Writes the saved balance into the texts of ui.Score, reading it once so they agree, and names
 * each by its index so that a failure tells which entry it was.
 */
#include "menu/coin_display.h"

#include <string>

#include "engine/ui/graphic.h"
#include "menu/menu_records.h"
#include "menu/menu_steps.h"
#include "save/prefab_data.h"

namespace hd {

using namespace menu;

void CoinDisplay::refresh() {
    guarded_info("MenuScript.Score_set", [&] {
        const std::string coins = std::to_string(Prefab_Data::Get_Coin());
        for (size_t i = 0; i < ui_.Score.size(); ++i) {
            const std::string what = "ui.Score[" + std::to_string(i) + "]";
            component<Text>(need_at(ui_.Score, int(i), "ui.Score"), what).set_text(coins);
        }
    });
}

}  // namespace hd
