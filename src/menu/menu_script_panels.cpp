// MenuScript: moving between the panels, the dialogs, the store pages, the banner layouts and
// the interstitial overlay.
#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "menu/menu_script.h"
#include "menu/menu_steps.h"
#include "platform/ads_sdk/ad_formats.h"
#include "platform/device.h"

namespace hd {

using namespace menu;

namespace {
constexpr double kOverlaySeconds = 3;  // the interstitial overlay stays up this long
constexpr int kRateStars = 5;
constexpr float kPrivacyCloseBeside = 260;  // the close button's x beside the link (the generator's layout)

// The screens whose store items are too big at full scale.
bool shrinks_store_items(int w, int h) {
    return (w == 1280 && h == 720) || (w == 1980 && h == 720) || (w == 2560 && h == 1440);
}

// `setting` names the build setting that gives the address, for a build without one.
void open_address(const char* op, const std::string& url, const char* setting = nullptr) {
    if (url.empty()) {
        Log::warning(std::string("MenuScript.") + op + ": this build has no address to open" +
                     (setting ? std::string(" (the build setting ") + setting + " is empty)" : std::string()));
        return;
    }
    if (!device().open_url(url)) Log::warning(std::string("MenuScript.") + op + ": could not open \"" + url + "\"");
}
}  // namespace

void MenuScript::Customization_open(bool IsOpen) {
    Button_Click();
    if (IsOpen) send_event("PlayBtn");
    Demo_Function(1);
    set_active(ui.Customization, IsOpen, "ui.Customization");
    CheckFamilyLocked();
    set_active(ui.mainmenu_Panel, !IsOpen, "ui.mainmenu_Panel");
}

void MenuScript::Play_Function(bool isOpen) {
    Button_Click();
    set_active(ui.Mode_Panel, isOpen, "ui.Mode_Panel");
    set_active(ui.Customization, !isOpen, "ui.Customization");
    CheckFamilyLocked();
    Demo_Function(2);
}

void MenuScript::Mode1_Function(bool isOpen) {
    Button_Click();
    set_active(ui.mode2Panel, isOpen, "ui.mode2Panel");
    set_active(ui.Mode_Panel, !isOpen, "ui.Mode_Panel");
    Demo_Function(3);
    LoadingWithIntAd();
    send_event("ModeSelectBtn1");
}

void MenuScript::BackFromMode2() {
    Button_Click();
    set_active(ui.Mode_Panel, true, "ui.Mode_Panel");
    set_active(ui.mode2Panel, false, "ui.mode2Panel");
}

void MenuScript::Mode_Function(bool isOpen) {
    Button_Click();
    set_active(ui.Level_Panel, isOpen, "ui.Level_Panel");
    set_active(ui.mode2Panel, !isOpen, "ui.mode2Panel");
    Demo_Function(3);
    send_event("ModeSelectBtn2");
}

void MenuScript::Setting_Function(bool isOpen) {
    Button_Click();
    set_active(ui.Setting_Panel, isOpen, "ui.Setting_Panel");
    set_active(ui.mainmenu_Panel, !isOpen, "ui.mainmenu_Panel");
    if (isOpen) ShowQuitbanners();
    else HideQuitbanners();
    if (isOpen && !settings_pages.empty()) show_settings_page(0);
}

// The settings panel's page tabs: one page shown, its tab marked.
void MenuScript::Settings_Page(int page) {
    Button_Click();
    show_settings_page(page);
}

void MenuScript::show_settings_page(int page) {
    if (page < 0 || size_t(page) >= settings_pages.size())
        throw MissingReference("settingsPages has no page " + std::to_string(page));
    for (size_t i = 0; i < settings_pages.size(); ++i)
        need_at(settings_pages, int(i), "settingsPages").set_active(int(i) == page);
    for (size_t i = 0; i < settings_tabs.size(); ++i)
        need_at(settings_tabs, int(i), "settingsTabs").set_active(int(i) == page);
}

void MenuScript::Quit_Function(bool isOpen) {
    Button_Click();
    set_active(ui.Quit_Panel, isOpen, "ui.Quit_Panel");
    set_active(ui.mainmenu_Panel, !isOpen, "ui.mainmenu_Panel");
    if (isOpen) ShowQuitbanners();
    else HideQuitbanners();
}

void MenuScript::Exit_Function() {
    Button_Click();
    device().request_quit();
}

void MenuScript::Rate_usP_Function(bool isOpen) {
    Button_Click();
    set_active(ui.Rate_Us_Panel, isOpen, "ui.Rate_Us_Panel");
    set_active(ui.mainmenu_Panel, !isOpen, "ui.mainmenu_Panel");
}

// Stars up to the one pressed light up; four or five offer the rate button, fewer only thanks.
void MenuScript::rateusstarsbtnclick(int number) {
    for (int i = 0; i <= number && i < kRateStars; ++i)
        set_active(need_at(ui.rateusSmiles, i, "ui.rateusSmiles"), true);
    if (number >= kRateStars - 1) {
        set_active(ui.rateusbtn, true, "ui.rateusbtn");
        set_active(ui.thankyoubtn, false, "ui.thankyoubtn");
        return;
    }
    for (int i = kRateStars - 1; i >= std::max(number + 1, 0); --i)
        set_active(need_at(ui.rateusSmiles, i, "ui.rateusSmiles"), false);
    const bool rate = number == kRateStars - 2;
    set_active(ui.rateusbtn, rate, "ui.rateusbtn");
    set_active(ui.thankyoubtn, !rate, "ui.thankyoubtn");
}

void MenuScript::Rate_Function() {
    Button_Click();
    open_address("Rate_Function", store_address, "HOMEDAY_STORE_URL");
}

void MenuScript::More_Function() {
    Button_Click();
    open_address("More_Function", store_address, "HOMEDAY_STORE_URL");
}

// The notice is the game's own text, so it opens whether or not the build has an address; the
// link out to the full policy shows only when there is one.
void MenuScript::Policy_Function() {
    Button_Click();
    set_active(privacy_panel, true, "privacyPanel");
    const bool linked = !privacy_address.empty();
    set_active(privacy_link, linked, "privacyLink");
    // Beside the link, or alone in the middle.
    RectTransform& close = need(privacy_close, "privacyClose");
    close.anchored_position.x = linked ? kPrivacyCloseBeside : 0;
}

void MenuScript::Policy_Link() {
    Button_Click();
    open_address("Policy_Link", privacy_address, "HOMEDAY_PRIVACY_URL");
}

void MenuScript::Policy_Close() {
    Button_Click();
    set_active(privacy_panel, false, "privacyPanel");
}

// Without a store address the rate-us and more-games buttons would do nothing, so they go.
void MenuScript::outbound_links() {
    for (size_t i = 0; i < store_links.size(); ++i)
        need_at(store_links, int(i), "storeLinks").set_active(!store_address.empty());
}

void MenuScript::Inhouse_Ads(std::string url) { open_address("Inhouse_Ads", url); }

void MenuScript::Store_Function(bool isOpen) {
    Button_Click();
    set_active(ui.Store_Panel, isOpen, "ui.Store_Panel");
    set_active(ui.mainmenu_Panel, !isOpen, "ui.mainmenu_Panel");
    if (isOpen) Store_Pack_open(0);
}

void MenuScript::Store_Pack_open(int num) {
    if (shrinks_store_items(Engine::get().screen_width(), Engine::get().screen_height()))
        for (size_t i = 0; i < ui.packItems.size(); ++i)
            need_at(ui.packItems, int(i), "ui.packItems").transform()->set_local_scale({0.8f, 0.8f, 0});
    const bool first = num == Store_Pack_Num;
    set_active(need_at(ui.Store_Pack, 0, "ui.Store_Pack"), first);
    set_active(need_at(ui.Store_Pack, 1, "ui.Store_Pack"), !first);
    set_active(ui.Store_Pack_Bg1, first, "ui.Store_Pack_Bg1");
    set_active(ui.Store_Pack_Bg2, !first, "ui.Store_Pack_Bg2");
}

void MenuScript::Daily_reward_Setting(bool IsOpen) {
    Button_Click();
    set_active(ui.Daily_Reward_Panel, IsOpen, "ui.Daily_Reward_Panel");
    set_active(ui.mainmenu_Panel, !IsOpen, "ui.mainmenu_Panel");
    if (IsOpen) HideSmallBannerBL();
    else ShowSmallBannerBL();
}

// The dialog layout: the large rectangle and the small top-right banner.
void MenuScript::ShowQuitbanners() {
    if (Ads_Manager* a = ads()) {
        a->HideSmallZeltBannerT();
        a->HideSmallZeltBannerBL();
        a->ShowLargeZeltBannerBR();
        a->ShowSmallBannerTR();
    }
}

void MenuScript::HideQuitbanners() { normal_banners(); }

void MenuScript::ShowSmallBannerBL() {
    if (Ads_Manager* a = ads()) a->ShowSmallZeltBannerBL();
}

void MenuScript::HideSmallBannerBL() {
    if (Ads_Manager* a = ads()) a->HideSmallZeltBannerBL();
}

// The overlay covers the menu while the second interstitial comes up a second later.
void MenuScript::LoadingWithIntAd() {
    set_active(ui.adsLoading, true, "ui.adsLoading");
    if (Ads_Manager* a = ads()) {
        a->ShowInterstitial2OnDelay(1);
        a->HideSmallZeltBannerBL();
        a->HideSmallZeltBannerT();
        a->ShowSmallBannerTR();
        a->ShowLargeZeltBannerBR();
    }
    Invoke("DisableLoading1", kOverlaySeconds);
}

void MenuScript::DisableLoading1() {
    set_active(ui.adsLoading, false, "ui.adsLoading");
    normal_banners();
}

void MenuScript::LoadingWithIntAdSetting() {
    set_active(ui.adsLoading, true, "ui.adsLoading");
    if (Ads_Manager* a = ads()) a->ShowInterstitial1OnDelay(1);
    Invoke("DisableLoading", kOverlaySeconds);
}

void MenuScript::DisableLoading() { set_active(ui.adsLoading, false, "ui.adsLoading"); }

void MenuScript::Banner_Show_Panel(bool) {}

// The advertising SDK's diagnostic overlay; its callback is made once and its error ignored.
void MenuScript::checkmediation() {
    static const auto done = [](std::optional<adsdk::AdError>) {};
    adsdk::MobileAds::OpenAdInspector(done);
}

// Build settings (CMake cache variables of the same names); a build without them has none.
#ifndef HOMEDAY_STORE_URL
#define HOMEDAY_STORE_URL ""
#endif
#ifndef HOMEDAY_PRIVACY_URL
#define HOMEDAY_PRIVACY_URL ""
#endif
std::string MenuScript::store_address = HOMEDAY_STORE_URL;
std::string MenuScript::privacy_address = HOMEDAY_PRIVACY_URL;

}  // namespace hd
