/*
 * Turns watched adverts into coins. A button's offer goes through ask_for_advert, which only
 * requests the advert; the coins come later through pay or count_watch, and pay also refreshes the
 * coin displays. The Offer value indexes kOffers, so the rows must stand in the enum's order.
 */
#include "menu/coin_store.h"

#include <string>

#include "common/game_statics.h"
#include "common/video_condition.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "menu/coin_display.h"
#include "menu/menu_records.h"
#include "menu/menu_sounds.h"
#include "menu/menu_steps.h"
#include "menu/reward_request.h"
#include "save/prefab_data.h"

namespace hd {

using namespace menu;

namespace {
struct OfferRow {
    VideoCondition kind;
    const char* op;          // the offer's button, named in the log
    int adverts;             // watches per payout
    int coins;               // what a payout adds
    int* watched;            // watches so far towards the next payout (none for a single watch)
    Ref<Text> UI::*counter;  // shows "watched/adverts"
    const char* counter_name;
};
// The "300" offer pays 500.
const OfferRow kOffers[] = {
    {VideoCondition::Coins_100, "Coins_100", 1, CoinStore::kOneAdvertCoins, nullptr, nullptr, nullptr},
    {VideoCondition::Coins_200, "Coins_200", 2, 200, &MenuState::ads_Counter1, &UI::Ads_Counter1_txt,
     "ui.Ads_Counter1_txt"},
    {VideoCondition::Coins_300, "Coins_300", 3, 500, &MenuState::ads_Counter2, &UI::Ads_Counter2_txt,
     "ui.Ads_Counter2_txt"},
};

// The screens whose store items are too big at full scale.
bool shrinks_store_items(int w, int h) {
    // Exact sizes only: 1280 by 720 shrinks the items, 1281 by 720 does not.
    return (w == 1280 && h == 720) || (w == 1980 && h == 720) || (w == 2560 && h == 1440);
}
}  // namespace

void CoinStore::open_page(int page) {
    // The scale is set to a fixed value, not multiplied, so opening the page again does not shrink
    // the items further.
    if (shrinks_store_items(Engine::get().screen_width(), Engine::get().screen_height()))
        for (size_t i = 0; i < ui_.packItems.size(); ++i)
            need_at(ui_.packItems, int(i), "ui.packItems").transform()->set_local_scale({0.8f, 0.8f, 0});
    const bool first = page == MenuState::Store_Pack_Num;
    set_active(need_at(ui_.Store_Pack, 0, "ui.Store_Pack"), first);
    set_active(need_at(ui_.Store_Pack, 1, "ui.Store_Pack"), !first);
    set_active(ui_.Store_Pack_Bg1, first, "ui.Store_Pack_Bg1");
    set_active(ui_.Store_Pack_Bg2, !first, "ui.Store_Pack_Bg2");
}

void CoinStore::ask_for_advert(Offer offer) {
    sounds_.click();
    request_reward(kOffers[offer].kind, kOffers[offer].op);
}

void CoinStore::pay(int coins) {
    Prefab_Data::Coin_Add(coins);
    coins_.refresh();
}

void CoinStore::count_watch(Offer offer) {
    const OfferRow& o = kOffers[offer];
    // The single-watch offer has to return here: its counter pointers are null and the label line
    // below would follow them.
    if (!o.watched) return pay(o.coins);
    // For EveryThird the stored count goes 0, 1, 2; the third watch finds 2 == 3 - 1, starts again
    // at 0 and pays 500. The label reads 1/3, 2/3, then 0/3.
    if (*o.watched == o.adverts - 1) {
        *o.watched = 0;
        pay(o.coins);
    } else {
        ++*o.watched;
    }
    need(ui_.*o.counter, o.counter_name).set_text(std::to_string(*o.watched) + "/" + std::to_string(o.adverts));
}

}  // namespace hd
