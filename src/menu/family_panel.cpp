/*
 * Keeps the family in view, its widgets and the saved open flags in step. The family in view is
 * held in MenuState::Family, and show_buttons and choose read it there, so it has to be set before
 * they run. Browsing changes that value and the highlights, while choose saves it and changes the
 * materials. Coins, the last advert and the daily gift all open a family by setting its flag to 1,
 * after which show_locks and show_buttons read the flags again to redraw the panel.
 */
#include "menu/family_panel.h"

#include <string>

#include "common/game_statics.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/material.h"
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
// What opens a locked family: its price in coins, or so many paid-out adverts.
struct LockedFamily {
    int family;
    int price;
    int adverts;
    int* watched;  // paid-out adverts so far, for the process
};
// Family 0 has no row, so locked returns null for it and the price, counter and purchase steps
// pass it by. The table is const but the counters it points at are not: payouts change them
// through watched.
const LockedFamily kLocked[] = {
    {1, 500, 2, &MenuState::Ads_Counter_Family2},
    {2, 1000, 3, &MenuState::Ads_Counter_Family3},
};

const LockedFamily* locked(int family) {
    for (const LockedFamily& l : kLocked)
        if (l.family == family) return &l;
    return nullptr;
}

bool family_open(int family) { return Engine::get().prefs().get_int(Prefab_Data::player_key(family)) == 1; }
}  // namespace

void FamilyPanel::restore_choice() {
    // A reference, so the fallback below changes MenuState::Family itself and later steps see
    // family 0 too; the saved choice is not rewritten.
    int& family = MenuState::Family;
    family = Prefab_Data::Player_select_Get();
    // A damaged save must not keep the menu from starting: an unknown family shows family 0.
    if (family < 0 || size_t(family) >= textures_.size()) {
        Log::warning("MenuScript.start_Family: saved family " + std::to_string(family) +
                     " has no texture set; showing family 0");
        family = 0;
    }
    shine(family);
    enlarge_slot(family);
    dress(family);
    set_active(ui_.Select_Family, true, "ui.Select_Family");
}

void FamilyPanel::show_locks() {
    for (size_t i = 0; i < ui_.familyImgs.size(); ++i) {
        const int slot = int(i);
        const bool open = family_open(slot);
        Image& img = need_at(ui_.familyImgs, slot, "ui.familyImgs");
        // The lock icon is found by position, as child 1 of the slot's image, so reordering the
        // children would switch the wrong object.
        child(*img.object(), 1, "ui.familyImgs[" + std::to_string(i) + "]").set_active(!open);
        img.color = open ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
        need_at(ui_.familyLockTxt, slot, "ui.familyLockTxt").set_text(open ? "UNLOCKED" : "LOCKED");
    }
}

void FamilyPanel::enlarge_slot(int family) {
    for (size_t i = 0; i < ui_.familyImgs.size(); ++i) {
        Image& img = need_at(ui_.familyImgs, int(i), "ui.familyImgs");
        img.transform()->set_local_scale(int(i) == family ? Vec3{1.2f, 1.2f, 0} : Vec3{1, 1, 0});
    }
}

void FamilyPanel::shine(int family) {
    for (size_t i = 0; i < ui_.selectedShine.size(); ++i)
        need_at(ui_.selectedShine, int(i), "ui.selectedShine").set_active(int(i) == family);
}

void FamilyPanel::show_buttons() {
    const bool open = Prefab_Data::Player_Get() == 1;
    set_active(ui_.Select_Family, open, "ui.Select_Family");
    set_active(ui_.Germs_Family, !open, "ui.Germs_Family");
    set_active(ui_.Ads_Family, !open, "ui.Ads_Family");
    // An open family needs neither price nor counter; their texts keep what they last showed.
    if (open) return;
    show_price();
    show_counter(MenuState::Family);
}

void FamilyPanel::show_price() {
    if (const LockedFamily* l = locked(MenuState::Family))
        component<Text>(ui_.germ_value, "ui.germ_value").set_text(std::to_string(l->price));
}

void FamilyPanel::show_counter(int family) {
    if (const LockedFamily* l = locked(family))
        component<Text>(ui_.Ads_Counter, "ui.Ads_Counter")
            .set_text(std::to_string(*l->watched) + "/" + std::to_string(l->adverts));
}

void FamilyPanel::view(int family) {
    MenuState::Family = family;
    enlarge_slot(family);
    show_buttons();
    shine(family);
}

// Browsing moves the highlight with the family, so SELECT always saves the one shown.
void FamilyPanel::next() {
    sounds_.click();
    int& family = MenuState::Family;
    // Stops at 2, the last family: from 1 it moves to 2, and at 2 the same family is drawn again.
    if (family <= 1) ++family;
    show_buttons();
    enlarge_slot(family);
    shine(family);
}

void FamilyPanel::prev() {
    sounds_.click();
    int& family = MenuState::Family;
    if (family >= 1) --family;
    show_buttons();
    enlarge_slot(family);
    shine(family);
}

void FamilyPanel::give(int family) {
    // Put in view first, because Player_Set is given no family number.
    MenuState::Family = family;
    Prefab_Data::Player_Set(1);
}

void FamilyPanel::show_gift(int family) {
    guarded_info("MenuScript.show_family", [&] {
        // give has to come first: show_buttons goes by the open flag, and without it the price
        // would appear in place of SELECT.
        view(family);
        show_locks();
    });
}

void FamilyPanel::choose() {
    sounds_.click();
    // Whether the family is open is not asked here; show_buttons offers SELECT just for an open
    // one.
    Prefab_Data::Player_select_Set(MenuState::Family);
    dress(MenuState::Family);
    send_event("FamilySelectionBtn");
}

void FamilyPanel::dress(int family) {
    const Family_Texture& t = at(textures_, family, "family_Textures");
    // Each role pairs a material member of the UI with a texture member of the set. The materials
    // are shared, so whatever wears them changes at once.
    for (const FamilyRole& role : kFamilyRoles) need(ui_.*role.material, role.name).main_texture = t.*role.texture;
}

void FamilyPanel::buy_with_coins() {
    sounds_.click();
    // Having exactly the price is enough: for family 1, 499 coins are refused and 500 leave 0.
    if (const LockedFamily* l = locked(MenuState::Family)) {
        // A family the daily gift or the adverts opened is never paid for again.
        if (family_open(l->family)) {
            Log::info("MenuScript.Germs_Family: family " + std::to_string(l->family) +
                      " is already unlocked; no coins taken");
        } else if (const int coins = Prefab_Data::Get_Coin(); coins < l->price) {
            Log::info("Not Enought Germs");
        } else {
            Engine::get().prefs().set_int(Prefab_Data::player_key(l->family), 1);
            Prefab_Data::Coin_Set(coins - l->price);
            coins_.refresh();
        }
    }
    // Redrawn even when nothing was bought, so a family opened elsewhere loses its price buttons
    // here.
    show_locks();
    show_buttons();
}

void FamilyPanel::ask_for_advert() {
    sounds_.click();
    request_reward(VideoCondition::Family, "Ads_Family");
}

void FamilyPanel::count_advert() {
    if (locked(MenuState::Family)) count_advert_towards(MenuState::Family);
}

// The last advert opens the family in view (the one the payout counts towards).
void FamilyPanel::count_advert_towards(int family) {
    const LockedFamily* l = locked(family);
    if (!l) return;
    // Family 1 takes 2 adverts: the first payout finds 0 and makes it 1, showing "1/2"; the second
    // finds 1, which is 2 - 1, so the counter returns to 0 and the family opens.
    if (*l->watched == l->adverts - 1) {
        *l->watched = 0;
        Prefab_Data::Player_Set(1);
        show_locks();
        show_buttons();
    } else {
        ++*l->watched;
    }
    show_counter(family);
}

}  // namespace hd
