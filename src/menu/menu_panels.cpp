/*
 * Moves the player between the menu's panels. Most handlers play the click, then show one panel
 * and hide the one it was reached from; passing false swaps the two back. Around that swap they
 * refresh what the new panel shows, advance the walkthrough, change the banners or report an
 * event.
 */
#include "menu/menu_panels.h"

#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "menu/coin_store.h"
#include "menu/family_panel.h"
#include "menu/menu_adverts.h"
#include "menu/menu_records.h"
#include "menu/menu_sounds.h"
#include "menu/menu_steps.h"
#include "menu/menu_walkthrough.h"
#include "platform/device.h"

namespace hd {

using namespace menu;

void MenuPanels::show_main() {
    set_active(ui_.mainmenu_Panel, true, "ui.mainmenu_Panel");
    // The player must know before playing that nothing of it will be kept.
    if (Object* n = save_notice.get()) n->set_active(Engine::get().prefs().held_by_other_copy());
}

void MenuPanels::family(bool open) {
    sounds_.click();
    if (open) send_event("PlayBtn");
    walkthrough_.show(MenuWalkthrough::Family);
    set_active(ui_.Customization, open, "ui.Customization");
    // Read again on each visit, since a family may have been opened since the locks were last
    // drawn.
    family_.show_locks();
    set_active(ui_.mainmenu_Panel, !open, "ui.mainmenu_Panel");
}

void MenuPanels::first_mode(bool open) {
    sounds_.click();
    set_active(ui_.Mode_Panel, open, "ui.Mode_Panel");
    set_active(ui_.Customization, !open, "ui.Customization");
    family_.show_locks();
    walkthrough_.show(MenuWalkthrough::Mode);
}

void MenuPanels::second_mode(bool open) {
    sounds_.click();
    set_active(ui_.mode2Panel, open, "ui.mode2Panel");
    set_active(ui_.Mode_Panel, !open, "ui.Mode_Panel");
    walkthrough_.show(MenuWalkthrough::LevelSelection);
    // Runs after the panels are swapped, so the new one is already in place when the cover comes
    // down three seconds later. It also changes to the dialog banners, and the end of the cover
    // restores the normal ones.
    adverts_.cover_for_second_interstitial();
    send_event("ModeSelectBtn1");
}

// Unlike second_mode(false), this way back brings no cover, interstitial, walkthrough step or
// event.
void MenuPanels::back_from_second_mode() {
    sounds_.click();
    set_active(ui_.Mode_Panel, true, "ui.Mode_Panel");
    set_active(ui_.mode2Panel, false, "ui.mode2Panel");
}

void MenuPanels::levels(bool open) {
    sounds_.click();
    set_active(ui_.Level_Panel, open, "ui.Level_Panel");
    set_active(ui_.mode2Panel, !open, "ui.mode2Panel");
    walkthrough_.show(MenuWalkthrough::LevelSelection);
    send_event("ModeSelectBtn2");
}

void MenuPanels::settings(bool open) {
    sounds_.click();
    set_active(ui_.Setting_Panel, open, "ui.Setting_Panel");
    set_active(ui_.mainmenu_Panel, !open, "ui.mainmenu_Panel");
    if (open) adverts_.dialog_banners();
    else adverts_.normal_banners();
    // Opening starts at the first page, whichever was left showing. A panel without pages is
    // allowed, and the test keeps show_settings_page from throwing for it.
    if (open && !settings_pages.empty()) show_settings_page(0);
}

// The settings panel's page tabs: one page shown, its tab marked.
void MenuPanels::settings_page(int page) {
    sounds_.click();
    show_settings_page(page);
}

// Apart from settings_page so that opening the panel, which has already clicked, does not click
// twice.
void MenuPanels::show_settings_page(int page) {
    // Checked before anything is switched, so a bad number leaves the present page and tab as they
    // are.
    if (page < 0 || size_t(page) >= settings_pages.size())
        throw MissingReference("settingsPages has no page " + std::to_string(page));
    for (size_t i = 0; i < settings_pages.size(); ++i)
        need_at(settings_pages, int(i), "settingsPages").set_active(int(i) == page);
    for (size_t i = 0; i < settings_tabs.size(); ++i)
        need_at(settings_tabs, int(i), "settingsTabs").set_active(int(i) == page);
}

void MenuPanels::quit(bool open) {
    sounds_.click();
    set_active(ui_.Quit_Panel, open, "ui.Quit_Panel");
    set_active(ui_.mainmenu_Panel, !open, "ui.mainmenu_Panel");
    if (open) adverts_.dialog_banners();
    else adverts_.normal_banners();
}

void MenuPanels::exit() {
    sounds_.click();
    device().request_quit();
}

void MenuPanels::rate_us(bool open) {
    sounds_.click();
    set_active(ui_.Rate_Us_Panel, open, "ui.Rate_Us_Panel");
    set_active(ui_.mainmenu_Panel, !open, "ui.mainmenu_Panel");
}

void MenuPanels::store(bool open) {
    sounds_.click();
    set_active(ui_.Store_Panel, open, "ui.Store_Panel");
    set_active(ui_.mainmenu_Panel, !open, "ui.mainmenu_Panel");
    if (open) store_.open_page(0);
}

void MenuPanels::daily_reward(bool open) {
    sounds_.click();
    set_active(ui_.Daily_Reward_Panel, open, "ui.Daily_Reward_Panel");
    set_active(ui_.mainmenu_Panel, !open, "ui.mainmenu_Panel");
    // Only the bottom-left banner makes way here; the other banners stay as they were, so closing
    // has just that one to bring back.
    if (open) adverts_.hide_bottom_left();
    else adverts_.show_bottom_left();
}

}  // namespace hd
