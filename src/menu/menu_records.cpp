/*
 * Binds the fields of the menu's two wiring records to the names the scene file fills them by.
 * Each field call pairs a string with a pointer to member and can be chained, hence the rows of
 * two. Both functions are static and touch no live record: they only say where a value belongs. UI
 * holds the shared materials and Family_Texture the textures for them, and kFamilyRoles in the
 * header later joins the two sets role by role.
 */
#include "menu/menu_records.h"

#include "engine/describe.h"
#include "engine/object.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

namespace hd {

// The string is the side the scene depends on: a C++ member can be renamed while its string stays,
// but a changed string no longer matches wiring stored under the old one. A field added to UI
// needs its own entry here before the scene can fill it.
void UI::describe(Describe<UI>& d) {
    using U = UI;
    d.field("adsLoading", &U::adsLoading).field("watchCounterTxt", &U::watchCounterTxt);
    d.field("selectedShine", &U::selectedShine).field("familySelectionBtns", &U::familySelectionBtns);
    d.field("Setting_Panel", &U::Setting_Panel).field("Quit_Panel", &U::Quit_Panel);
    d.field("Mode_Panel", &U::Mode_Panel).field("mode2Panel", &U::mode2Panel);
    d.field("Level_Panel", &U::Level_Panel).field("mainmenu_Panel", &U::mainmenu_Panel);
    d.field("Rate_Us_Panel", &U::Rate_Us_Panel).field("Loading_Screen", &U::Loading_Screen);
    d.field("Daily_Reward_Panel", &U::Daily_Reward_Panel).field("Mainmenu_demo", &U::Mainmenu_demo);
    d.field("customization_demo", &U::customization_demo).field("mode_demo", &U::mode_demo);
    d.field("mode2Demo", &U::mode2Demo).field("Level_selection_demo", &U::Level_selection_demo);
    d.field("score_demo", &U::score_demo).field("Score", &U::Score);
    d.field("levelLocks", &U::levelLocks).field("levelLocks_Ads", &U::levelLocks_Ads);
    d.field("level_Num", &U::level_Num).field("level", &U::level);
    d.field("played_Level", &U::played_Level).field("Last_open", &U::Last_open);
    d.field("contentPanel", &U::contentPanel).field("levelScroll", &U::levelScroll);
    d.field("levelScrollRect", &U::levelScrollRect).field("Store_Panel", &U::Store_Panel);
    d.field("Store_Pack", &U::Store_Pack).field("Store_Pack_btn", &U::Store_Pack_btn);
    d.field("Store_Pack_Bg1", &U::Store_Pack_Bg1).field("Store_Pack_Bg2", &U::Store_Pack_Bg2);
    d.field("packItems", &U::packItems).field("Sound_Slider", &U::Sound_Slider);
    d.field("Sound_Tick", &U::Sound_Tick).field("Music_Slider", &U::Music_Slider);
    d.field("Music_Tick", &U::Music_Tick).field("soundToggle", &U::soundToggle);
    d.field("musicToggle", &U::musicToggle).field("Ads_Counter1_txt", &U::Ads_Counter1_txt);
    d.field("Ads_Counter2_txt", &U::Ads_Counter2_txt).field("rateusSmiles", &U::rateusSmiles);
    d.field("rateusbtn", &U::rateusbtn).field("thankyoubtn", &U::thankyoubtn);
    d.field("Customization", &U::Customization).field("Ads_Family", &U::Ads_Family);
    d.field("Select_Family", &U::Select_Family).field("Germs_Family", &U::Germs_Family);
    d.field("selectedImgs", &U::selectedImgs).field("nonSelectedImgs", &U::nonSelectedImgs);
    d.field("familyImgs", &U::familyImgs).field("familyLockTxt", &U::familyLockTxt);
    d.field("germ_value", &U::germ_value).field("Ads_Counter", &U::Ads_Counter);
    // The eight material names below reappear in kFamilyRoles with "ui." in front, as in
    // "ui.Father_material_home", for use in messages. Change both places together, or a message
    // will name a field the scene does not have.
    d.field("Father_material_home", &U::Father_material_home)
        .field("Father_material_Bussiness", &U::Father_material_Bussiness);
    d.field("Daughter_material_home", &U::Daughter_material_home)
        .field("Daughter_material_school", &U::Daughter_material_school);
    d.field("Mother_material", &U::Mother_material).field("Mother_Arm_material", &U::Mother_Arm_material);
    d.field("Baby_material", &U::Baby_material).field("Baby_Hair_material", &U::Baby_Hair_material);
}

// One description serves each entry of the menu's family_Textures list, so entry 2 is filled by
// the same eight names as entry 0.
void Family_Texture::describe(Describe<Family_Texture>& d) {
    using F = Family_Texture;
    d.field("Father_Texture_home", &F::Father_Texture_home)
        .field("Father_Texture_Bussiness", &F::Father_Texture_Bussiness);
    d.field("Daughter_Texture_home", &F::Daughter_Texture_home)
        .field("Daughter_Texture_school", &F::Daughter_Texture_school);
    // Baby__Hair_Texture has two underscores in the member and in the string, unlike
    // Baby_Hair_material in UI. Keep the spelling when editing either side.
    d.field("Mother_Texture", &F::Mother_Texture).field("Mother_Arm_Texture", &F::Mother_Arm_Texture);
    d.field("Baby_Texture", &F::Baby_Texture).field("Baby__Hair_Texture", &F::Baby__Hair_Texture);
}

}  // namespace hd
