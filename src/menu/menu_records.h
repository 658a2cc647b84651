#pragma once
// The menu scene's wiring: plain records of references filled in the scene file. They own
// nothing and no code ever assigns one of their fields.
#include <vector>

#include "engine/ref.h"

namespace hd {

class Image;
class Material;
class Object;
class ScrollRect;
class Text;
class Texture;
class Toggle;
template <class T>
class Describe;

// Every panel, hint, label and shared material the menu controller switches or fills.
struct UI {
    Ref<Object> adsLoading;                        // the waiting cover around a menu interstitial
    std::vector<Ref<Text>> watchCounterTxt;        // wired, never read
    std::vector<Ref<Object>> selectedShine;        // highlight of each family slot
    std::vector<Ref<Object>> familySelectionBtns;  // wired, never read
    Ref<Object> Setting_Panel;
    Ref<Object> Quit_Panel;
    Ref<Object> Mode_Panel;
    Ref<Object> mode2Panel;
    Ref<Object> Level_Panel;
    Ref<Object> mainmenu_Panel;
    Ref<Object> Rate_Us_Panel;
    Ref<Object> Loading_Screen;
    Ref<Object> Daily_Reward_Panel;
    Ref<Object> Mainmenu_demo;  // walkthrough hints, one per step
    Ref<Object> customization_demo;
    Ref<Object> mode_demo;
    Ref<Object> mode2Demo;
    Ref<Object> Level_selection_demo;
    Ref<Object> score_demo;
    std::vector<Ref<Object>> Score;           // coin displays; each carries a Text
    std::vector<Ref<Object>> levelLocks;      // lock cover per level; each carries a Button
    std::vector<Ref<Object>> levelLocks_Ads;  // advert-unlock badge per level
    std::vector<Ref<Object>> level_Num;       // wired, never read
    std::vector<Ref<Object>> level;   // level buttons: Button; child 0 marker, child 1 Animation + its child 0 marker
    Texture* played_Level = nullptr;  // wired, never read
    Texture* Last_open = nullptr;     // wired, never read
    Ref<Object> contentPanel;         // wired, never read
    Ref<Object> levelScroll;          // wired, never read
    Ref<ScrollRect> levelScrollRect;  // the horizontal list of level buttons
    Ref<Object> Store_Panel;
    std::vector<Ref<Object>> Store_Pack;      // the two store pages
    std::vector<Ref<Object>> Store_Pack_btn;  // wired, never read
    Ref<Object> Store_Pack_Bg1;               // tab background of the first page
    Ref<Object> Store_Pack_Bg2;               // tab background of the second page
    std::vector<Ref<Object>> packItems;       // shrunk on some screen sizes
    Ref<Object> Sound_Slider;                 // carries a Slider
    Ref<Object> Sound_Tick;                   // wired, never read
    Ref<Object> Music_Slider;                 // carries a Slider
    Ref<Object> Music_Tick;                   // wired, never read
    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Text> Ads_Counter1_txt;             // "n/2" of the 200-coin offer
    Ref<Text> Ads_Counter2_txt;             // "n/3" of the 500-coin offer
    std::vector<Ref<Object>> rateusSmiles;  // lit marks of the five stars
    Ref<Object> rateusbtn;
    Ref<Object> thankyoubtn;
    Ref<Object> Customization;                 // the family panel
    Ref<Object> Ads_Family;                    // its advert-unlock button
    Ref<Object> Select_Family;                 // its select button
    Ref<Object> Germs_Family;                  // its coin-unlock button
    std::vector<Texture*> selectedImgs;        // wired, never read
    std::vector<Texture*> nonSelectedImgs;     // wired, never read
    std::vector<Ref<Image>> familyImgs;        // slot pictures; child 1 of each is its lock icon
    std::vector<Ref<Text>> familyLockTxt;      // "LOCKED" / "UNLOCKED" per slot
    Ref<Object> germ_value;                    // carries a Text: the viewed family's price
    Ref<Object> Ads_Counter;                   // carries a Text: the viewed family's watch counter
    Material* Father_material_home = nullptr;  // the shared materials the family wears
    Material* Father_material_Bussiness = nullptr;
    Material* Daughter_material_home = nullptr;
    Material* Daughter_material_school = nullptr;
    Material* Mother_material = nullptr;
    Material* Mother_Arm_material = nullptr;
    Material* Baby_material = nullptr;
    Material* Baby_Hair_material = nullptr;

    static void describe(Describe<UI>& d);
};

// One family's eight textures, each put onto the shared material of the same role.
struct Family_Texture {
    Texture* Father_Texture_home = nullptr;
    Texture* Father_Texture_Bussiness = nullptr;
    Texture* Daughter_Texture_home = nullptr;
    Texture* Daughter_Texture_school = nullptr;
    Texture* Mother_Texture = nullptr;
    Texture* Mother_Arm_Texture = nullptr;
    Texture* Baby_Texture = nullptr;
    Texture* Baby__Hair_Texture = nullptr;

    static void describe(Describe<Family_Texture>& d);
};

// The eight roles a family dresses: each shared material of the menu's records and the texture
// of a family that goes onto it, with the material's registered name for messages.
struct FamilyRole {
    Material* UI::*material;
    Texture* Family_Texture::*texture;
    const char* name;
};
inline constexpr FamilyRole kFamilyRoles[] = {
    {&UI::Father_material_Bussiness, &Family_Texture::Father_Texture_Bussiness, "ui.Father_material_Bussiness"},
    {&UI::Father_material_home, &Family_Texture::Father_Texture_home, "ui.Father_material_home"},
    {&UI::Daughter_material_home, &Family_Texture::Daughter_Texture_home, "ui.Daughter_material_home"},
    {&UI::Daughter_material_school, &Family_Texture::Daughter_Texture_school, "ui.Daughter_material_school"},
    {&UI::Mother_material, &Family_Texture::Mother_Texture, "ui.Mother_material"},
    {&UI::Mother_Arm_material, &Family_Texture::Mother_Arm_Texture, "ui.Mother_Arm_material"},
    {&UI::Baby_material, &Family_Texture::Baby_Texture, "ui.Baby_material"},
    {&UI::Baby_Hair_material, &Family_Texture::Baby__Hair_Texture, "ui.Baby_Hair_material"},
};

}  // namespace hd
