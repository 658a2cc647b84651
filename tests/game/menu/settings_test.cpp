/*
 * Checks the volume controls, the coin offers of the store and the walkthrough hints, each on a
 * controller loaded without its scene start. A volume lives in four places, the saved value, the
 * audio source, the slider and the toggle, and a change entering through a toggle or a slider has
 * to reach the others without setting off a second write. Since the start is skipped, the volume
 * tests call the functions that copy saved values to the controls themselves. The coin tests call
 * the reward operations directly, so no advert has to run.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/menu/menu_fixture.h"
#include "save/prefab_data.h"

namespace hd::test {

class Settings : public MenuTest {
protected:
    // The toggles are wired to the controller through their change lists, so flipping one runs
    // music_Function or Sound_Function without a direct call. They load switched on, with the
    // sliders at 0.25.
    MenuScript& settings_panel() {
        MenuScene s;
        s.settings();
        return load(s);
    }
    float volume(const char* source) { return get<AudioSource>(source).volume; }
    Toggle& toggle(const char* name) { return get<Toggle>(name); }
};

TEST_F(Settings, ATogglePassesItselfAndSwitchesBetweenSilenceAndTheSlidersLevel) {
    MenuScript& menu = settings_panel();
    Prefab_Data::Music_Set(0.5f);
    Prefab_Data::Sound_Set(0.5f);
    // slidersetting brings the saved 0.5 to the sliders and Volume_Set brings it to the audio
    // sources; both are needed because the scene start has not run.
    menu.slidersetting();
    menu.Volume_Set();

    toggle("/MusicToggle").set_is_on(false);  // as a tap does: the change list calls music_Function
    EXPECT_EQ(Prefab_Data::Get_Music(), 0.0f);
    EXPECT_EQ(volume("/MusicSource"), 0.0f) << "the music goes silent at once";
    EXPECT_EQ(get<Slider>("/MusicSlider").value, 0.0f) << "the slider shows the silence";
    EXPECT_EQ(Prefab_Data::Get_Sound(), 0.5f) << "the other volume stays";

    // The saved volume, the source and the slider all read 0 by now, so the 0.5 that returns must
    // come from a level remembered apart from them.
    toggle("/MusicToggle").set_is_on(true);
    EXPECT_EQ(Prefab_Data::Get_Music(), 0.5f) << "back at the level it had";
    EXPECT_EQ(volume("/MusicSource"), 0.5f);
    EXPECT_EQ(get<Slider>("/MusicSlider").value, 0.5f);

    toggle("/SoundToggle").set_is_on(false);
    EXPECT_EQ(Prefab_Data::Get_Sound(), 0.0f);
    EXPECT_EQ(volume("/ClickSource"), 0.0f);
    toggle("/SoundToggle").set_is_on(true);
    EXPECT_EQ(Prefab_Data::Get_Sound(), 0.5f);
    EXPECT_EQ(volume("/ClickSource"), 0.5f);
}

TEST_F(Settings, ASliderSetsAndSavesItsVolumeAndSwitchesItsToggle) {
    MenuScript& menu = settings_panel();
    Prefab_Data::Music_Set(1.0f);
    menu.slidersetting();
    // 0.25 is exact in both float and double, so plain equality holds after the conversion; a
    // value such as 0.3 would need a tolerance.
    call(menu, "musicSlider_Function", Value::of(0.25));
    EXPECT_EQ(Prefab_Data::Get_Music(), 0.25f);
    EXPECT_EQ(volume("/MusicSource"), 0.25f);
    EXPECT_TRUE(toggle("/MusicToggle").isOn);
    call(menu, "musicSlider_Function", Value::of(0.0));
    EXPECT_FALSE(toggle("/MusicToggle").isOn) << "a slider at the bottom is the toggle off";
    EXPECT_EQ(Prefab_Data::Get_Music(), 0.0f) << "switching the toggle by showing it writes nothing else";
    // 3.0 lies above the range, and both the saved value and the source must end at 1.0, so the
    // limit applies before either is written.
    call(menu, "soundSlider_Function", Value::of(3.0));
    EXPECT_EQ(Prefab_Data::Get_Sound(), 1.0f) << "held to the slider's range";
    EXPECT_EQ(volume("/ClickSource"), 1.0f);
}

// A saved volume, the toggle's state before the controls are refreshed, and the state expected
// afterwards.
struct ShownVolume {
    float saved;
    bool toggle_before;
    bool toggle_after;
};

class TogglesFromSavedVolumes : public Settings, public ::testing::WithParamInterface<ShownVolume> {};

TEST_P(TogglesFromSavedVolumes, AToggleIsOnWhileItsVolumeIsHeard) {
    const ShownVolume c = GetParam();
    MenuScript& menu = settings_panel();
    // Set without notifying, because the change list would run the toggle operations, and those
    // write the saved volumes.
    toggle("/MusicToggle").set_is_on_without_notify(c.toggle_before);
    toggle("/SoundToggle").set_is_on_without_notify(c.toggle_before);
    Prefab_Data::Music_Set(c.saved);
    Prefab_Data::Sound_Set(c.saved);

    menu.SetToggleValue();
    menu.slidersetting();

    EXPECT_EQ(toggle("/MusicToggle").isOn, c.toggle_after);
    EXPECT_EQ(toggle("/SoundToggle").isOn, c.toggle_after);
    EXPECT_FLOAT_EQ(get<Slider>("/MusicSlider").value, c.saved);
    EXPECT_FLOAT_EQ(get<Slider>("/SoundSlider").value, c.saved);
    EXPECT_EQ(Prefab_Data::Get_Music(), c.saved) << "showing the value does not change it";
}

INSTANTIATE_TEST_SUITE_P(Menu, TogglesFromSavedVolumes,
                         ::testing::Values(ShownVolume{1.0f, false, true}, ShownVolume{0.0f, true, false},
                                           ShownVolume{0.5f, true, true}, ShownVolume{0.5f, false, true}));

class CoinOffers : public MenuTest {
protected:
    MenuScript& store() {
        MenuScene s;
        s.store_counters();
        s.coin_displays();
        return load(s);
    }
    std::string label(const char* path) { return get<Text>(path).text; }
};

// From 50 coins, the first call only counts and shows "1/2"; the second completes the pair, pays
// 200 for a balance of 250 and returns the label to "0/2". Calls three and four repeat this up to
// 450.
TEST_F(CoinOffers, TheTwoHundredOfferPaysOnEverySecondAdvert) {
    MenuScript& menu = store();
    Prefab_Data::Coin_Set(50);
    std::vector<std::string> labels;
    std::vector<int> balances;
    for (int i = 0; i < 4; ++i) {
        call(menu, "Get_Reward_Coin1");
        labels.push_back(label("/Counter200"));
        balances.push_back(Prefab_Data::Get_Coin());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1/2", "0/2", "1/2", "0/2"}));
    EXPECT_EQ(balances, (std::vector<int>{50, 250, 250, 450}));
    EXPECT_EQ(label("/CoinDisplays/Coins0"), "450");
}

// No balance is set, so the coins must start at 0. Two calls only count; the third pays 500 and
// starts the count again.
TEST_F(CoinOffers, TheFiveHundredOfferPaysOnEveryThirdAdvert) {
    MenuScript& menu = store();
    std::vector<std::string> labels;
    std::vector<int> balances;
    for (int i = 0; i < 3; ++i) {
        call(menu, "Get_Reward_Coin2");
        labels.push_back(label("/Counter500"));
        balances.push_back(Prefab_Data::Get_Coin());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1/3", "2/3", "0/3"}));
    EXPECT_EQ(balances, (std::vector<int>{0, 0, 500}));
}

TEST_F(CoinOffers, AHalfFinishedOfferCarriesOverToTheNextMenuVisit) {
    MenuScript& first = store();
    call(first, "Get_Reward_Coin2");
    call(first, "Get_Reward_Coin2");
    // Destroys the first controller along with its scene, so the reference first must not be used
    // from here on. The count of two has to outlive it: a single further call then completes the
    // three and pays 500.
    unload();
    MenuScript& again = store();
    EXPECT_EQ(label("/Counter500"), "0/3") << "the label shows its scene text until a payout";
    call(again, "Get_Reward_Coin2");
    EXPECT_EQ(Prefab_Data::Get_Coin(), 500);
}

// The argument is the amount, so 7 becomes 107 in one call, and both coin displays must follow,
// not just the first.
TEST_F(CoinOffers, TheHundredOfferPaysAtOnce) {
    MenuScript& menu = store();
    Prefab_Data::Coin_Set(7);
    call(menu, "Get_Coins", Value::of(100));
    EXPECT_EQ(Prefab_Data::Get_Coin(), 107);
    EXPECT_EQ(label("/CoinDisplays/Coins0"), "107");
    EXPECT_EQ(label("/CoinDisplays/Coins1"), "107");
}

TEST_F(CoinOffers, WithoutAnAdvertManagerAnOfferRequestsNothing) {
    MenuScript& menu = store();
    // With a connection reported, being offline cannot be the reason that nothing is requested;
    // the absent manager is.
    device().force_reachability(Reachability::ViaCarrierData);
    LogCapture log;
    call(menu, "Coins_200");
    EXPECT_TRUE(log.contains("no advert manager"));
}

class Walkthrough : public MenuTest {
protected:
    MenuScript& with_hints() {
        MenuScene s;
        s.hints();
        return load(s);
    }
    // Returns the visible hints in the fixed order of this list, not the order in which they
    // appeared, so expected lists must follow it: step 3 names mode2Demo before
    // Level_selection_demo.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (auto* h :
             {"Mainmenu_demo", "customization_demo", "mode_demo", "mode2Demo", "Level_selection_demo", "score_demo"})
            if (active(std::string("/Hints/") + h)) out.push_back(h);
        return out;
    }
};

// mode2Demo and score_demo show in every row, and steps 0 to 3 add one hint of their own while
// hiding the previous one. Steps 9 and 4 have none, so only the shared pair stays. The row for 9
// still changes the hints, so the end flag checked after the loop was not yet set before that row.
TEST_F(Walkthrough, EachStepShowsItsHintBesideTheCoinAndSecondModeHints) {
    MenuScript& menu = with_hints();
    const std::pair<int, std::vector<std::string>> steps[] = {
        {0, {"Mainmenu_demo", "mode2Demo", "score_demo"}},
        {1, {"customization_demo", "mode2Demo", "score_demo"}},
        {2, {"mode_demo", "mode2Demo", "score_demo"}},
        {3, {"mode2Demo", "Level_selection_demo", "score_demo"}},
        {1, {"customization_demo", "mode2Demo", "score_demo"}},  // going back asks for its own step again
        {9, {"mode2Demo", "score_demo"}},
        {4, {"mode2Demo", "score_demo"}},
    };
    for (auto& [step, hints] : steps) {
        call(menu, "Demo_Function", Value::of(step));
        EXPECT_EQ(shown(), hints) << "step " << step;
    }
    EXPECT_EQ(Prefab_Data::Demo1_Get(), 1);
}

// With the end flag set, a hint lit by hand must survive all four steps. Steps 0, 1 and 3 would
// otherwise replace it with their own, and any of the four would add the two shared hints.
TEST_F(Walkthrough, AfterTheEndNoStepTouchesTheHints) {
    MenuScript& menu = with_hints();
    Prefab_Data::Demo1_Set(1);
    find("/Hints/mode_demo").set_active(true);
    for (int step : {0, 1, 2, 3}) menu.Demo_Function(step);
    EXPECT_EQ(shown(), std::vector<std::string>{"mode_demo"});
}

}  // namespace hd::test
