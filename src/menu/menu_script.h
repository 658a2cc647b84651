#pragma once
// The menu scene's controller. Every button of the menu calls one of its operations by name, the
// advert manager calls the payouts, and "StartGamePlay", "DisableLoading" and "DisableLoading1"
// run as named delayed calls; each operation hands its work to the part of the menu that does
// it (the panels, the adverts, the levels, the family, the store, the settings, ...). Its own
// work is the scene start, which runs the parts in order.
//
// Its class-level state lives for the whole process, crosses every scene change and is never
// saved: the gameplay scene and the saved state read and write it too (common/game_statics.h).
#include <memory>
#include <string>
#include <vector>

#include "common/game_statics.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "menu/coin_display.h"
#include "menu/coin_store.h"
#include "menu/family_panel.h"
#include "menu/level_select.h"
#include "menu/menu_adverts.h"
#include "menu/menu_panels.h"
#include "menu/menu_records.h"
#include "menu/menu_sounds.h"
#include "menu/menu_walkthrough.h"
#include "menu/outbound_links.h"
#include "menu/rate_us_dialog.h"
#include "menu/sound_settings.h"

namespace hd {

class AsyncLoad;
class AudioSource;
class SoundManger;
class Toggle;

// Its class-level state (levelToLoad, Family, the advert counters, ...) is its MenuState part.
class MenuScript : public Component, public MenuState {
public:
    static Ref<MenuScript> Instance;  // the live menu controller

    UI ui;
    std::vector<Family_Texture> family_Textures;  // entry n dresses family n
    hd::SoundManger* SoundManger = nullptr;       // the menu's clip bank
    Ref<AudioSource> audiosource;                 // the click sound
    Ref<AudioSource> audiosource_music;           // the menu music
    std::shared_ptr<AsyncLoad> async;             // the held-back load of "GamePlay"
    Ref<Object> appOpenBG;                        // backdrop while the app-open advert is up

    // The build's outbound addresses (rate us and more games; the full privacy policy).
    static inline std::string& store_address = OutboundLinks::store_address;
    static inline std::string& privacy_address = OutboundLinks::privacy_address;

    void Start() override;  // the scene start

    // Shell and panels.
    void Button_Click() { sounds_.click(); }
    void Score_set() { coins_.refresh(); }
    void Customization_open(bool IsOpen) { panels_.family(IsOpen); }
    void Play_Function(bool isOpen) { panels_.first_mode(isOpen); }
    void Mode1_Function(bool isOpen) { panels_.second_mode(isOpen); }
    void BackFromMode2() { panels_.back_from_second_mode(); }
    void Mode_Function(bool isOpen) { panels_.levels(isOpen); }
    void Setting_Function(bool isOpen) { panels_.settings(isOpen); }
    void Settings_Page(int page) { panels_.settings_page(page); }
    void Quit_Function(bool isOpen) { panels_.quit(isOpen); }
    void Exit_Function() { panels_.exit(); }
    void Rate_usP_Function(bool isOpen) { panels_.rate_us(isOpen); }
    void rateusstarsbtnclick(int number) { rate_us_.press_star(number); }
    void Rate_Function() { links_.rate(); }
    void More_Function() { links_.more_games(); }
    void Policy_Function() { links_.open_notice(); }
    void Policy_Link() { links_.follow_policy_link(); }
    void Policy_Close() { links_.close_notice(); }
    void Store_Function(bool isOpen) { panels_.store(isOpen); }
    void Store_Pack_open(int num) { store_.open_page(num); }
    void Daily_reward_Setting(bool IsOpen) { panels_.daily_reward(IsOpen); }
    void ShowQuitbanners() { adverts_.dialog_banners(); }
    void HideQuitbanners() { adverts_.normal_banners(); }
    void ShowSmallBannerBL() { adverts_.show_bottom_left(); }
    void HideSmallBannerBL() { adverts_.hide_bottom_left(); }
    void LoadingWithIntAd() { adverts_.cover_for_second_interstitial(); }
    void DisableLoading1() { adverts_.end_cover_and_restore_banners(); }
    void LoadingWithIntAdSetting() { adverts_.cover_for_first_interstitial(); }
    void DisableLoading() { adverts_.end_cover(); }
    void Banner_Show_Panel(bool) {}
    void checkmediation() { adverts_.open_inspector(); }
    void Inhouse_Ads(std::string url) { links_.open_in_house(url); }

    // Level selection and locks.
    void Level_Unlock() { levels_.open_unlocked(); }
    void off_level_ads(int level) { levels_.offer_by_advert(level); }
    void AsignLevelNo(int levelNo) { levels_.choose(levelNo); }
    void StartGamePlay() { levels_.start_play(); }
    void skipLevel() { levels_.ask_for_skip(); }
    void rewardSkipLevel() { levels_.skip_paid(); }

    // Family selection.
    void start_Family() { family_.restore_choice(); }
    void CheckFamilyLocked() { family_.show_locks(); }
    void CheckFamilyLocks(int family) { family_.enlarge_slot(family); }
    void GetSelectedFamily(int sel) { family_.shine(sel); }
    void Check_Family() { family_.show_buttons(); }
    void Germ_set() { family_.show_price(); }
    void FamilySelectedClicked(int ind) { family_.view(ind); }
    void Next() { family_.next(); }
    void Prev() { family_.prev(); }
    void Select_Family() { family_.choose(); }
    void Material_texture_setting(int Family_num) { family_.dress(Family_num); }
    void Germs_Family() { family_.buy_with_coins(); }
    void Ads_Family() { family_.ask_for_advert(); }
    void Reward_Family() { family_.count_advert(); }
    void Get_Family2_ads() { family_.count_advert_towards(1); }
    void Get_Family3_ads() { family_.count_advert_towards(2); }
    void Family_off() {}

    // Settings, coin offers and the walkthrough.
    void Volume_Set() { sounds_.apply_saved_volumes(); }
    void SetToggleValue() { sound_settings_.show_toggles(); }
    void slidersetting() { sound_settings_.show_sliders(); }
    void music_Function(Toggle* isOn) { sound_settings_.switch_music(isOn); }
    void Sound_Function(Toggle* isOn) { sound_settings_.switch_sound(isOn); }
    void music_slider_function(float value) { sound_settings_.slide_music(value); }
    void sound_slider_function(float value) { sound_settings_.slide_sound(value); }
    void Coins_100() { store_.ask_for_advert(CoinStore::EveryAdvert); }
    void Coins_200() { store_.ask_for_advert(CoinStore::EverySecond); }
    void Coins_300() { store_.ask_for_advert(CoinStore::EveryThird); }
    void Get_Coins(int Coins) { store_.pay(Coins); }
    void Get_Reward_Coin1() { store_.count_watch(CoinStore::EverySecond); }
    void Get_Reward_Coin2() { store_.count_watch(CoinStore::EveryThird); }
    void Demo_Function(int demo1) { walkthrough_.show(demo1); }

    // The parts other components of the menu work with: the family panel for the daily gift,
    // the level panel for the hint that points at the level to play.
    FamilyPanel& family() { return family_; }
    const LevelSelect& levels() const { return levels_; }

    // The advert layer pays its rewards and takes down the app-open backdrop through
    // AdvertHooks; set once, at registration, for whichever menu is live.
    static void listen_to_adverts();

    static void describe(Describe<MenuScript>& d);

private:
    // The parts, each handed the wiring and the other parts it works with.
    MenuSounds sounds_{SoundManger, audiosource, audiosource_music};
    CoinDisplay coins_{ui};
    MenuAdverts adverts_{*this, ui, appOpenBG};
    MenuWalkthrough walkthrough_{ui};
    SoundSettings sound_settings_{ui, sounds_};
    CoinStore store_{ui, sounds_, coins_};
    FamilyPanel family_{ui, family_Textures, sounds_, coins_};
    LevelSelect levels_{*this, ui, async, sounds_, walkthrough_, adverts_};
    OutboundLinks links_{sounds_};
    RateUsDialog rate_us_{ui};
    MenuPanels panels_{ui, sounds_, walkthrough_, family_, adverts_, store_};
};

}  // namespace hd
