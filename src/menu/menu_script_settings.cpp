// MenuScript: the sound and music settings, the store's coin offers and their payouts, and the
// first-run walkthrough.
#include <algorithm>
#include <cmath>

#include "common/advert_hooks.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/engine_call.h"
#include "engine/prefs.h"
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

// The level a switched-off volume comes back at: the slider's value when it was switched off.
constexpr const char* kMusicOnLevel = "music_on_v";
constexpr const char* kSoundOnLevel = "sound_on_v";

float level(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void MenuScript::Volume_Set() {
    guarded_info("MenuScript.Volume_Set", [&] {
        need(audiosource_music, "audiosource_music").volume = Prefab_Data::Get_Music();
        need(audiosource, "audiosource").volume = Prefab_Data::Get_Sound();
    });
}

// A toggle is on while its volume is heard at all; showing it changes nothing saved.
void MenuScript::SetToggleValue() {
    const float sound = Prefab_Data::Get_Sound();
    const float music = Prefab_Data::Get_Music();
    need(ui.musicToggle, "ui.musicToggle").set_is_on_without_notify(music > 0.0f);
    need(ui.soundToggle, "ui.soundToggle").set_is_on_without_notify(sound > 0.0f);
}

void MenuScript::slidersetting() {
    component<Slider>(ui.Music_Slider, "ui.Music_Slider").set_value_without_notify(Prefab_Data::Get_Music());
    component<Slider>(ui.Sound_Slider, "ui.Sound_Slider").set_value_without_notify(Prefab_Data::Get_Sound());
}

// Off remembers the slider's level and silences; on brings that level back (full volume when
// none was kept). The slider follows, so toggle, slider and sound always agree.
void MenuScript::switch_volume(Toggle& t, const Ref<Object>& slider_object, const char* what, const char* keep,
                               void (*save)(float)) {
    Prefs& prefs = Engine::get().prefs();
    Slider& slider = component<Slider>(slider_object, what);
    if (t.isOn) {
        float v = level(prefs.get_float(keep, 1.0f));
        if (v <= 0.0f) v = 1.0f;
        save(v);
        slider.set_value_without_notify(v);
    } else {
        if (slider.value > 0.0f) prefs.set_float(keep, level(slider.value));
        save(0.0f);
        slider.set_value_without_notify(0.0f);
    }
    Volume_Set();
}

void MenuScript::slide_volume(float v, Toggle& t, void (*save)(float)) {
    v = level(v);
    save(v);
    t.set_is_on_without_notify(v > 0.0f);
    Volume_Set();
}

void MenuScript::music_Function(Toggle* isOn) {
    switch_volume(need(isOn, "the music toggle"), ui.Music_Slider, "ui.Music_Slider", kMusicOnLevel,
                  &Prefab_Data::Music_Set);
}

void MenuScript::Sound_Function(Toggle* isOn) {
    switch_volume(need(isOn, "the sound toggle"), ui.Sound_Slider, "ui.Sound_Slider", kSoundOnLevel,
                  &Prefab_Data::Sound_Set);
}

void MenuScript::music_slider_function(float value) {
    slide_volume(value, need(ui.musicToggle, "ui.musicToggle"), &Prefab_Data::Music_Set);
}

void MenuScript::sound_slider_function(float value) {
    slide_volume(value, need(ui.soundToggle, "ui.soundToggle"), &Prefab_Data::Sound_Set);
}

void MenuScript::Coins_100() {
    Button_Click();
    request_reward(VideoCondition::Coins_100, "Coins_100");
}

void MenuScript::Coins_200() {
    Button_Click();
    request_reward(VideoCondition::Coins_200, "Coins_200");
}

void MenuScript::Coins_300() {
    Button_Click();
    request_reward(VideoCondition::Coins_300, "Coins_300");
}

void MenuScript::Get_Coins(int Coins) {
    Prefab_Data::Coin_Add(Coins);
    Score_set();
}

void MenuScript::Get_Reward_Coin1() {
    if (ads_Counter1 == 1) {
        ads_Counter1 = 0;
        Prefab_Data::Coin_Add(kCoins200);
        Score_set();
    } else {
        ++ads_Counter1;
    }
    need(ui.Ads_Counter1_txt, "ui.Ads_Counter1_txt").set_text(std::to_string(ads_Counter1) + "/2");
}

void MenuScript::Get_Reward_Coin2() {
    if (ads_Counter2 == 2) {
        ads_Counter2 = 0;
        Prefab_Data::Coin_Add(kCoins300);
        Score_set();
    } else {
        ++ads_Counter2;
    }
    need(ui.Ads_Counter2_txt, "ui.Ads_Counter2_txt").set_text(std::to_string(ads_Counter2) + "/3");
}

// Shows the hint of the step asked for, with the coin and second-mode hints, until the first
// level is chosen; after that the hints are never touched again.
void MenuScript::Demo_Function(int demo1) {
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
}

// Each payout runs through the engine's edge, so a failure reads as the operation's own.
void MenuScript::listen_to_adverts() {
    auto pay = [](VideoCondition kind, void (*payout)(MenuScript&)) {
        AdvertHooks::pay_into(kind, "MenuScript.Instance", Instance, payout);
    };
    pay(VideoCondition::Coins_100, [](MenuScript& m) { call_operation(m, "Get_Coins", Value::of(kCoins100)); });
    pay(VideoCondition::Coins_200, [](MenuScript& m) { call_operation(m, "Get_Reward_Coin1"); });
    pay(VideoCondition::Coins_300, [](MenuScript& m) { call_operation(m, "Get_Reward_Coin2"); });
    pay(VideoCondition::skip_Level_Menu, [](MenuScript& m) { call_operation(m, "rewardSkipLevel"); });
    pay(VideoCondition::Family, [](MenuScript& m) { call_operation(m, "Reward_Family"); });
    AdvertHooks::hide_app_open_backdrop = [] {
        MenuScript* m = Instance.get();
        if (!m) return false;
        if (Object* bg = m->appOpenBG.get()) bg->set_active(false);
        return true;
    };
}

}  // namespace hd
