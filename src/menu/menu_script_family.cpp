// MenuScript: the family panel: locks, browsing, unlocking with coins or adverts, choosing, and
// the chosen family's textures on the shared materials.
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "menu/menu_script.h"
#include "menu/menu_steps.h"
#include "save/prefab_data.h"

namespace hd {

using namespace menu;

namespace {
constexpr int kFamily1Price = 500;
constexpr int kFamily2Price = 1000;
constexpr int kFamily1Adverts = 2;
constexpr int kFamily2Adverts = 3;

bool family_open(int family) { return Engine::get().prefs().get_int(Prefab_Data::player_key(family)) == 1; }

std::string counter_text(int watched, int needed) { return std::to_string(watched) + "/" + std::to_string(needed); }

Material& material(Material* m, const char* what) { return need(m, what); }
}  // namespace

void MenuScript::start_Family() {
    Family = Prefab_Data::Player_select_Get();
    // A damaged save must not keep the menu from starting: an unknown family shows family 0.
    if (Family < 0 || size_t(Family) >= family_Textures.size()) {
        Log::warning("MenuScript.start_Family: saved family " + std::to_string(Family) +
                     " has no texture set; showing family 0");
        Family = 0;
    }
    GetSelectedFamily(Family);
    CheckFamilyLocks(Family);
    Material_texture_setting(Family);
    set_active(ui.Select_Family, true, "ui.Select_Family");
}

void MenuScript::CheckFamilyLocked() {
    for (size_t i = 0; i < ui.familyImgs.size(); ++i) {
        const int slot = int(i);
        const bool open = family_open(slot);
        Image& img = need_at(ui.familyImgs, slot, "ui.familyImgs");
        child(*img.object(), 1, "ui.familyImgs[" + std::to_string(i) + "]").set_active(!open);
        img.color = open ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
        need_at(ui.familyLockTxt, slot, "ui.familyLockTxt").set_text(open ? "UNLOCKED" : "LOCKED");
    }
}

void MenuScript::CheckFamilyLocks(int family) {
    for (size_t i = 0; i < ui.familyImgs.size(); ++i) {
        Image& img = need_at(ui.familyImgs, int(i), "ui.familyImgs");
        img.transform()->set_local_scale(int(i) == family ? Vec3{1.2f, 1.2f, 0} : Vec3{1, 1, 0});
    }
}

void MenuScript::GetSelectedFamily(int sel) {
    for (size_t i = 0; i < ui.selectedShine.size(); ++i)
        need_at(ui.selectedShine, int(i), "ui.selectedShine").set_active(int(i) == sel);
}

// The select button for an open family; the coin and advert buttons, price and counter for a
// locked one.
void MenuScript::Check_Family() {
    const bool open = Prefab_Data::Player_Get() == 1;
    set_active(ui.Select_Family, open, "ui.Select_Family");
    set_active(ui.Germs_Family, !open, "ui.Germs_Family");
    set_active(ui.Ads_Family, !open, "ui.Ads_Family");
    if (open) return;
    Germ_set();
    if (Family == 1)
        component<Text>(ui.Ads_Counter, "ui.Ads_Counter").set_text(counter_text(Ads_Counter_Family2, kFamily1Adverts));
    else if (Family == 2)
        component<Text>(ui.Ads_Counter, "ui.Ads_Counter").set_text(counter_text(Ads_Counter_Family3, kFamily2Adverts));
}

void MenuScript::Germ_set() {
    if (Family == 1) component<Text>(ui.germ_value, "ui.germ_value").set_text(std::to_string(kFamily1Price));
    else if (Family == 2) component<Text>(ui.germ_value, "ui.germ_value").set_text(std::to_string(kFamily2Price));
}

void MenuScript::FamilySelectedClicked(int ind) {
    Family = ind;
    CheckFamilyLocks(ind);
    Check_Family();
    GetSelectedFamily(Family);
}

// Browsing moves the highlight with the family, so SELECT always saves the one shown.
void MenuScript::Next() {
    Button_Click();
    if (Family <= 1) ++Family;
    Check_Family();
    CheckFamilyLocks(Family);
    GetSelectedFamily(Family);
}

void MenuScript::Prev() {
    Button_Click();
    if (Family >= 1) --Family;
    Check_Family();
    CheckFamilyLocks(Family);
    GetSelectedFamily(Family);
}

// A family given away elsewhere (the daily gift) becomes the one the panel shows, open, with
// its SELECT button: what the panel shows is what its buttons act on. A panel that cannot be
// refreshed never takes the gift back.
void MenuScript::show_family(int family) {
    guarded_info("MenuScript.show_family", [&] {
        FamilySelectedClicked(family);
        CheckFamilyLocked();
    });
}

void MenuScript::Select_Family() {
    Button_Click();
    Prefab_Data::Player_select_Set(Family);
    Material_texture_setting(Family);
    send_event("FamilySelectionBtn");
}

void MenuScript::Material_texture_setting(int Family_num) {
    const Family_Texture& t = at(family_Textures, Family_num, "family_Textures");
    for (const FamilyRole& role : kFamilyRoles) material(ui.*role.material, role.name).main_texture = t.*role.texture;
}

void MenuScript::Germs_Family() {
    Button_Click();
    auto buy = [&](int family, int price) {
        // A family the daily gift or the adverts opened is never paid for again.
        if (family_open(family)) {
            Log::info("MenuScript.Germs_Family: family " + std::to_string(family) +
                      " is already unlocked; no coins taken");
            return;
        }
        const int coins = Prefab_Data::Get_Coin();
        if (coins < price) {
            Log::info("Not Enought Germs");
            return;
        }
        Engine::get().prefs().set_int(Prefab_Data::player_key(family), 1);
        Prefab_Data::Coin_Set(coins - price);
        Score_set();
    };
    if (Family == 1) buy(1, kFamily1Price);
    else if (Family == 2) buy(2, kFamily2Price);
    CheckFamilyLocked();
    Check_Family();
}

void MenuScript::Ads_Family() {
    Button_Click();
    request_reward(VideoCondition::Family, "Ads_Family");
}

// Pays towards the family in view when the advert pays out, not the one viewed when it was asked for.
void MenuScript::Reward_Family() {
    if (Family == 1) Get_Family2_ads();
    else if (Family == 2) Get_Family3_ads();
}

void MenuScript::Get_Family2_ads() {
    if (Ads_Counter_Family2 == kFamily1Adverts - 1) {
        Ads_Counter_Family2 = 0;
        Prefab_Data::Player_Set(1);
        CheckFamilyLocked();
        Check_Family();
    } else {
        ++Ads_Counter_Family2;
    }
    component<Text>(ui.Ads_Counter, "ui.Ads_Counter").set_text(counter_text(Ads_Counter_Family2, kFamily1Adverts));
}

void MenuScript::Get_Family3_ads() {
    if (Ads_Counter_Family3 == kFamily2Adverts - 1) {
        Ads_Counter_Family3 = 0;
        Prefab_Data::Player_Set(1);
        CheckFamilyLocked();
        Check_Family();
    } else {
        ++Ads_Counter_Family3;
    }
    component<Text>(ui.Ads_Counter, "ui.Ads_Counter").set_text(counter_text(Ads_Counter_Family3, kFamily2Adverts));
}

void MenuScript::Family_off() {}

}  // namespace hd
