// MenuScript: the sound and music settings, the store's coin offers and their payouts, and the
// first-run walkthrough.
#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "menu/menu_script.h"
#include "menu/menu_steps.h"
#include "save/prefab_data.h"

namespace hd {

using namespace menu;

namespace {
constexpr int kCoins100 = 100;
constexpr int kCoins200 = 200;  // paid on every second advert
constexpr int kCoins300 = 500;  // the "300" offer pays 500, on every third advert

// Only the two ends switch a toggle; the first-run 0.5 leaves it as the scene has it.
void show_volume(Toggle& t, float v) {
    if (v == 1.0f) t.SetIsOn(true);
    else if (v == 0.0f) t.SetIsOn(false);
}

void add_coins(int n) { Prefab_Data::Coin_Set(Prefab_Data::Get_Coin() + n); }
}  // namespace

void MenuScript::Volume_Set() {
    guarded_info("MenuScript.Volume_Set", [&] {
        need(audiosource_music, "audiosource_music").volume = Prefab_Data::Get_Music();
        need(audiosource, "audiosource").volume = Prefab_Data::Get_Sound();
    });
}

void MenuScript::SetToggleValue() {
    entry("MenuScript.SetToggleValue", [&] {
        const float sound = Prefab_Data::Get_Sound();
        const float music = Prefab_Data::Get_Music();
        show_volume(need(ui.musicToggle, "ui.musicToggle"), music);
        show_volume(need(ui.soundToggle, "ui.soundToggle"), sound);
    });
}

void MenuScript::slidersetting() {
    entry("MenuScript.slidersetting", [&] {
        component<Slider>(ui.Music_Slider, "ui.Music_Slider").SetValue(Prefab_Data::Get_Music());
        component<Slider>(ui.Sound_Slider, "ui.Sound_Slider").SetValue(Prefab_Data::Get_Sound());
    });
}

void MenuScript::music_Function(Toggle* isOn) {
    guarded_info("MenuScript.music_Function", [&] {
        Prefab_Data::Music_Set(need(isOn, "the music toggle").isOn ? 1.0f : 0.0f);
        Volume_Set();
    });
}

void MenuScript::Sound_Function(Toggle* isOn) {
    guarded_info("MenuScript.Sound_Function", [&] {
        Prefab_Data::Sound_Set(need(isOn, "the sound toggle").isOn ? 1.0f : 0.0f);
        Volume_Set();
    });
}

void MenuScript::Coins_100() {
    guarded_info("MenuScript.Coins_100", [&] {
        Button_Click();
        request_reward(VideoCondition::Coins_100, "Coins_100");
    });
}

void MenuScript::Coins_200() {
    guarded_info("MenuScript.Coins_200", [&] {
        Button_Click();
        request_reward(VideoCondition::Coins_200, "Coins_200");
    });
}

void MenuScript::Coins_300() {
    guarded_info("MenuScript.Coins_300", [&] {
        Button_Click();
        request_reward(VideoCondition::Coins_300, "Coins_300");
    });
}

void MenuScript::Get_Coins(int Coins) {
    guarded_info("MenuScript.Get_Coins", [&] {
        add_coins(Coins);
        Score_set();
    });
}

void MenuScript::Get_Reward_Coin1() {
    entry("MenuScript.Get_Reward_Coin1", [&] {
        if (ads_Counter1 == 1) {
            ads_Counter1 = 0;
            add_coins(kCoins200);
            Score_set();
        } else {
            ++ads_Counter1;
        }
        need(ui.Ads_Counter1_txt, "ui.Ads_Counter1_txt").SetText(std::to_string(ads_Counter1) + "/2");
    });
}

void MenuScript::Get_Reward_Coin2() {
    entry("MenuScript.Get_Reward_Coin2", [&] {
        if (ads_Counter2 == 2) {
            ads_Counter2 = 0;
            add_coins(kCoins300);
            Score_set();
        } else {
            ++ads_Counter2;
        }
        need(ui.Ads_Counter2_txt, "ui.Ads_Counter2_txt").SetText(std::to_string(ads_Counter2) + "/3");
    });
}

// Shows the hint of the step asked for, with the coin and second-mode hints, until the first
// level is chosen; after that the hints are never touched again.
void MenuScript::Demo_Function(int demo1) {
    entry("MenuScript.Demo_Function", [&] {
        if (Prefab_Data::Demo1_Get() == 1) return;
        set_active(ui.Level_selection_demo, false, "ui.Level_selection_demo");
        set_active(ui.mode_demo, false, "ui.mode_demo");
        set_active(ui.customization_demo, false, "ui.customization_demo");
        set_active(ui.Mainmenu_demo, false, "ui.Mainmenu_demo");
        set_active(ui.score_demo, true, "ui.score_demo");
        set_active(ui.mode2Demo, true, "ui.mode2Demo");
        switch (demo1) {
            case 0: set_active(ui.Mainmenu_demo, true, "ui.Mainmenu_demo"); break;
            case 1: set_active(ui.customization_demo, true, "ui.customization_demo"); break;
            case 2: set_active(ui.mode_demo, true, "ui.mode_demo"); break;
            case 3: set_active(ui.Level_selection_demo, true, "ui.Level_selection_demo"); break;
            case 4:
                set_active(ui.Level_selection_demo, false, "ui.Level_selection_demo");
                Prefab_Data::Demo1_Set(1);
                break;
            default: break;
        }
    });
}

}  // namespace hd
