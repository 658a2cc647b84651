#pragma once
// The menu scene's controller: the scene start, the panels and dialogs, level selection and its
// locks, the family panel, settings, the store's coin offers and the first-run walkthrough.
// Every button of the menu calls one of its operations by name; the advert manager calls the
// payouts; "StartGamePlay", "DisableLoading" and "DisableLoading1" run as named delayed calls.
//
// Its class-level state lives for the whole process, crosses every scene change and is never
// saved: the gameplay scene and the saved state read and write it too (common/game_statics.h).
#include <memory>
#include <string>
#include <vector>

#include "common/game_statics.h"
#include "common/video_condition.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "menu/menu_records.h"

namespace hd {

class AsyncLoad;
class AudioSource;
class SoundManger;
class RectTransform;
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
    Ref<Object> saveNotice;                       // "progress will not be saved": another copy holds the saves
    Ref<Object> privacy_panel;                    // the privacy notice
    Ref<Object> privacy_link;                     // its link out to the full policy
    Ref<RectTransform> privacy_close;             // its close button: centred when it stands alone
    std::vector<Ref<Object>> store_links;         // buttons that open the store address
    std::vector<Ref<Object>> settings_pages;      // the settings panel's pages, in tab order
    std::vector<Ref<Object>> settings_tabs;       // the mark of each page's tab

    void Start() override;  // the scene start

    // Shell and panels.
    void Button_Click();
    void Score_set();
    void Customization_open(bool IsOpen);
    void Play_Function(bool isOpen);
    void Mode1_Function(bool isOpen);
    void BackFromMode2();
    void Mode_Function(bool isOpen);
    void Setting_Function(bool isOpen);  // opens on the first page
    void Settings_Page(int page);        // a page tab
    void Quit_Function(bool isOpen);
    void Exit_Function();
    void Rate_usP_Function(bool isOpen);
    void rateusstarsbtnclick(int number);
    void Rate_Function();
    void More_Function();
    void Policy_Function();  // opens the privacy notice
    void Policy_Link();      // the notice's link to the full policy
    void Policy_Close();
    void Store_Function(bool isOpen);
    void Store_Pack_open(int num);
    void Daily_reward_Setting(bool IsOpen);
    void ShowQuitbanners();
    void HideQuitbanners();
    void ShowSmallBannerBL();
    void HideSmallBannerBL();
    void LoadingWithIntAd();
    void DisableLoading1();
    void LoadingWithIntAdSetting();
    void DisableLoading();
    void Banner_Show_Panel(bool IsOpen);
    void checkmediation();
    void Inhouse_Ads(std::string url);

    // Level selection and locks.
    void Level_Unlock();
    void off_level_ads(int level);
    void AsignLevelNo(int levelNo);
    void StartGamePlay();
    void skipLevel();
    void rewardSkipLevel();

    // Family selection.
    void start_Family();
    void CheckFamilyLocked();
    void CheckFamilyLocks(int family);
    void GetSelectedFamily(int sel);
    void Check_Family();
    void Germ_set();
    void FamilySelectedClicked(int ind);
    void Next();
    void Prev();
    void Select_Family();
    void Material_texture_setting(int Family_num);
    void Germs_Family();
    void Ads_Family();
    void Reward_Family();
    void Get_Family2_ads();
    void Get_Family3_ads();
    void Family_off();
    void show_family(int family);  // the panel shows family, its lock, price and buttons

    // Settings, coin offers and the walkthrough.
    void Volume_Set();
    void SetToggleValue();
    void slidersetting();
    void music_Function(Toggle* isOn);
    void Sound_Function(Toggle* isOn);
    void music_slider_function(float value);  // the music slider, passing its value
    void sound_slider_function(float value);  // the sound slider, passing its value
    void Coins_100();
    void Coins_200();
    void Coins_300();
    void Get_Coins(int Coins);
    void Get_Reward_Coin1();
    void Get_Reward_Coin2();
    void Demo_Function(int demo1);

    // The outbound addresses, the build's by default; empty when it has none.
    static std::string store_address;    // rate us and more games
    static std::string privacy_address;  // the full privacy policy

    // The advert layer pays its rewards and takes down the app-open backdrop through
    // AdvertHooks; set once, at registration, for whichever menu is live.
    static void listen_to_adverts();

    static void describe(Describe<MenuScript>& d);

private:
    void app_open_and_banners();
    void outbound_links();
    void show_settings_page(int page);
    void normal_banners();
    void request_reward(VideoCondition kind, const char* op);
    void open_level(int i, bool current);
    void switch_volume(Toggle& t, const Ref<Object>& slider, const char* what, const char* keep, void (*save)(float));
    void slide_volume(float v, Toggle& t, void (*save)(float));
};

}  // namespace hd
