// MenuScript: the scene start, the advert payouts and the registration.
#include "menu/menu_script.h"

#include "audio/sound_manger.h"
#include "common/advert_hooks.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/describe.h"
#include "engine/engine_call.h"
#include "engine/object.h"
#include "engine/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "save/access_options.h"
#include "save/prefab_data.h"

namespace hd {

// Static, so the advert hooks can be set before a menu exists and find the live one when they run.
Ref<MenuScript> MenuScript::Instance;

// The parts run in a fixed order: saved settings and adverts first, then the displays, then the
// family, with the main panel shown last.
void MenuScript::Start() {
    // A menu that starts while the slot is already taken does not replace the one in it.
    if (!Instance) Instance = this;
    AccessOptions::apply_globals();
    adverts_.at_scene_start();
    AudioListener::set_volume(1.0f);  // the gameplay scene's pause leaves it at 0
    Score_set();
    Level_Unlock();
    Demo_Function(MenuWalkthrough::MainMenu);
    // The saved volumes go to the sounds before the toggles and sliders are drawn and well before
    // the music starts, so the first notes play at the saved level.
    Volume_Set();
    SetToggleValue();
    slidersetting();
    // This must come before start_Family, which replaces Family with the saved choice. Family
    // outlives scene changes, so on a return to the menu it can still hold 1 or 2, and then
    // nothing is written here.
    if (Family == 0) Prefab_Data::Player_Set(1);
    start_Family();
    sounds_.play_music();
    links_.hide_unset();
    panels_.show_main();
}

// Each payout runs through the engine's edge, so a failure reads as the operation's own.
void MenuScript::listen_to_adverts() {
    // The payout is a plain function pointer, so the lambdas below cannot capture anything; the
    // menu to pay reaches them as their argument.
    auto pay = [](VideoCondition kind, void (*payout)(MenuScript&)) {
        AdvertHooks::pay_into(kind, "MenuScript.Instance", Instance, payout);
    };
    // One advert pays at once: the amount travels as a Value because the operation is called by
    // name, and Get_Coins hands it to the store.
    pay(VideoCondition::Coins_100,
        [](MenuScript& m) { call_operation(m, "Get_Coins", Value::of(CoinStore::kOneAdvertCoins)); });
    // Pays per two watches, not per watch: Get_Reward_Coin1 only counts this one towards the offer
    // labelled "n/2".
    pay(VideoCondition::Coins_200, [](MenuScript& m) { call_operation(m, "Get_Reward_Coin1"); });
    // Counts towards the three-watch offer, whose label reads "n/3".
    pay(VideoCondition::Coins_300, [](MenuScript& m) { call_operation(m, "Get_Reward_Coin2"); });
    pay(VideoCondition::skip_Level_Menu, [](MenuScript& m) { call_operation(m, "rewardSkipLevel"); });
    // No family number is passed, so the watch goes to the family in view when the advert pays
    // out.
    pay(VideoCondition::Family, [](MenuScript& m) { call_operation(m, "Reward_Family"); });
    // The result tells the caller whether a live menu took the request: false without one, true
    // even when that menu has no backdrop wired.
    AdvertHooks::hide_app_open_backdrop = [] {
        MenuScript* m = Instance.get();
        if (!m) return false;
        if (Object* bg = m->appOpenBG.get()) bg->set_active(false);
        return true;
    };
}

// Registers the fields and operations by the names that scenes, delayed calls and payouts use. The
// async property is read-only, since its setter refuses each value. Names given to
// failures_as_info at the end must be spelled exactly as in their op calls.
void MenuScript::describe(Describe<MenuScript>& d) {
    using M = MenuScript;
    d.base<Component>();
    d.field("ui", &M::ui).field("family_Textures", &M::family_Textures).field("SoundManger", &M::SoundManger);
    d.field("audiosource", &M::audiosource).field("audiosource_music", &M::audiosource_music);
    // async reads as the scene the pending load brings, null when none.
    d.property(
        "async", [](M& m) { return m.async ? Value::of(m.async->scene) : Value(); },
        [](M&, const Value&) { return false; });
    d.field("appOpenBG", &M::appOpenBG);
    // The parts' own wiring, under the names the scene files give it.
    d.field("saveNotice", &M::panels_, &MenuPanels::save_notice)
        .field("privacyPanel", &M::links_, &OutboundLinks::privacy_panel)
        .field("privacyLink", &M::links_, &OutboundLinks::privacy_link)
        .field("privacyClose", &M::links_, &OutboundLinks::privacy_close);
    // Two member pointers make one path: first the part inside the menu, then the field inside
    // that part. The scene therefore sees these as the menu's own fields.
    d.field("storeLinks", &M::links_, &OutboundLinks::store_links)
        .field("settingsPages", &M::panels_, &MenuPanels::settings_pages)
        .field("settingsTabs", &M::panels_, &MenuPanels::settings_tabs);
    // Both are references bound to the strings in OutboundLinks, so taking their address registers
    // those very strings and not copies.
    d.static_field("store_address", &store_address).static_field("privacy_address", &privacy_address);

    d.static_field("showAppOpen", &showAppOpen).static_field("Instance", &Instance);
    d.static_field("Family", &Family).static_field("Store_Pack_Num", &Store_Pack_Num);
    d.static_field("levelToLoad", &levelToLoad);
    d.static_field("ads_Counter1", &ads_Counter1).static_field("ads_Counter2", &ads_Counter2);
    // The names run one ahead of the family index: Ads_Counter_Family2 belongs to family 1 and
    // Ads_Counter_Family3 to family 2.
    d.static_field("Ads_Counter_Family2", &Ads_Counter_Family2)
        .static_field("Ads_Counter_Family3", &Ads_Counter_Family3);

    d.op("Button_Click", &M::Button_Click)
        .op("Score_set", &M::Score_set)
        .op("Customization_open", &M::Customization_open);
    // The names do not match the panels they open: Play_Function moves to the first mode panel,
    // Mode1_Function to the second, and Mode_Function to the levels.
    d.op("Play_Function", &M::Play_Function)
        .op("Mode1_Function", &M::Mode1_Function)
        .op("BackFromMode2", &M::BackFromMode2);
    d.op("Mode_Function", &M::Mode_Function)
        .op("Setting_Function", &M::Setting_Function)
        .op("Quit_Function", &M::Quit_Function);
    d.op("Exit_Function", &M::Exit_Function)
        .op("Rate_usP_Function", &M::Rate_usP_Function)
        .op("rateusstarsbtnclick", &M::rateusstarsbtnclick);
    d.op("Rate_Function", &M::Rate_Function)
        .op("More_Function", &M::More_Function)
        .op("Policy_Function", &M::Policy_Function);
    d.op("Policy_Link", &M::Policy_Link).op("Policy_Close", &M::Policy_Close).op("Settings_Page", &M::Settings_Page);
    d.op("Store_Function", &M::Store_Function)
        .op("Store_Pack_open", &M::Store_Pack_open)
        .op("Daily_reward_Setting", &M::Daily_reward_Setting);
    d.op("ShowQuitbanners", &M::ShowQuitbanners)
        .op("HideQuitbanners", &M::HideQuitbanners)
        .op("ShowSmallBannerBL", &M::ShowSmallBannerBL);
    // DisableLoading1 and DisableLoading run as delayed calls by name, so these strings must match
    // the ones scheduled. The first also restores the banners; the second only ends the cover.
    d.op("HideSmallBannerBL", &M::HideSmallBannerBL)
        .op("LoadingWithIntAd", &M::LoadingWithIntAd)
        .op("DisableLoading1", &M::DisableLoading1);
    d.op("LoadingWithIntAdSetting", &M::LoadingWithIntAdSetting)
        .op("DisableLoading", &M::DisableLoading)
        .op("Banner_Show_Panel", &M::Banner_Show_Panel);
    d.op("checkmediation", &M::checkmediation).op("Inhouse_Ads", &M::Inhouse_Ads).op("Level_Unlock", &M::Level_Unlock);
    d.op("off_level_ads", &M::off_level_ads)
        .op("AsignLevelNo", &M::AsignLevelNo)
        .op("StartGamePlay", &M::StartGamePlay);
    // Two halves of one exchange: skipLevel asks for the advert, and rewardSkipLevel does the skip
    // once it has paid.
    d.op("skipLevel", &M::skipLevel).op("rewardSkipLevel", &M::rewardSkipLevel).op("start_Family", &M::start_Family);
    // Easily confused: CheckFamilyLocked redraws the lock state of the slots, while
    // CheckFamilyLocks takes a family number and enlarges that slot.
    d.op("CheckFamilyLocked", &M::CheckFamilyLocked)
        .op("CheckFamilyLocks", &M::CheckFamilyLocks)
        .op("GetSelectedFamily", &M::GetSelectedFamily);
    d.op("Check_Family", &M::Check_Family)
        .op("Germ_set", &M::Germ_set)
        .op("FamilySelectedClicked", &M::FamilySelectedClicked);
    d.op("Next", &M::Next).op("Prev", &M::Prev).op("Select_Family", &M::Select_Family);
    d.op("Material_texture_setting", &M::Material_texture_setting)
        .op("Germs_Family", &M::Germs_Family)
        .op("Ads_Family", &M::Ads_Family);
    // Reward_Family picks the family itself, while Get_Family2_ads always counts for family 1 and
    // Get_Family3_ads for family 2.
    d.op("Reward_Family", &M::Reward_Family)
        .op("Get_Family2_ads", &M::Get_Family2_ads)
        .op("Get_Family3_ads", &M::Get_Family3_ads);
    d.op("Family_off", &M::Family_off).op("Volume_Set", &M::Volume_Set).op("SetToggleValue", &M::SetToggleValue);
    d.op("slidersetting", &M::slidersetting)
        .op("music_Function", &M::music_Function)
        .op("Sound_Function", &M::Sound_Function);
    // Here the strings differ from the method names, so a search for the scene's
    // "musicSlider_Function" finds music_slider_function only through this line.
    d.op("musicSlider_Function", &M::music_slider_function).op("soundSlider_Function", &M::sound_slider_function);
    // These three only ask for an advert; the coins come later through the payouts registered
    // next.
    d.op("Coins_100", &M::Coins_100).op("Coins_200", &M::Coins_200).op("Coins_300", &M::Coins_300);
    d.op("Get_Coins", &M::Get_Coins)
        .op("Get_Reward_Coin1", &M::Get_Reward_Coin1)
        .op("Get_Reward_Coin2", &M::Get_Reward_Coin2);
    d.op("Demo_Function", &M::Demo_Function);
    // Panels and buttons the scene may lack: their failures are information, as they always were.
    d.failures_as_info({"Play_Function",
                        "Mode1_Function",
                        "BackFromMode2",
                        "Mode_Function",
                        "Setting_Function",
                        "Settings_Page",
                        "Quit_Function",
                        "Exit_Function",
                        "Rate_usP_Function",
                        "Rate_Function",
                        "More_Function",
                        "Policy_Function",
                        "Policy_Link",
                        "Policy_Close",
                        "Store_Function",
                        "music_Function",
                        "Sound_Function",
                        "musicSlider_Function",
                        "soundSlider_Function",
                        "Store_Pack_open",
                        "Coins_100",
                        "Coins_200",
                        "Coins_300",
                        "Get_Coins",
                        "AsignLevelNo",
                        "skipLevel"});
}

}  // namespace hd
