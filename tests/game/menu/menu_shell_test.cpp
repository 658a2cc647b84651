/*
 * Drives the menu controller through its scene start, its panel switching, the star rating and the
 * outbound buttons, on small scenes built in JSON. The start tests load the scene with the
 * controller enabled, so the start runs in the first frame; the rest load it disabled and call
 * single operations, by registered name or directly. Whatever the start reads, such as saved
 * values and class-level fields, has to be set before the load. Outcomes are read back from active
 * flags, component fields, prefs, the events file and the headless device.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_call.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/menu/menu_fixture.h"
#include "save/prefab_data.h"

namespace hd::test {

class MenuStart : public MenuTest {};

// FirstSession is left unset, which is what selects the first-session path: the start then writes
// 1 and clears showAppOpen. The scene holds the opposite of the expected results, with the
// backdrop active, Level0 not interactable and the coin text "old", so each check sees a change
// made by the start.
TEST_F(MenuStart, TheFirstStartAfterInstallationShowsNoAppOpenAdvertAndOpensFamilyZero) {
    MenuScene s;
    s.whole_start();
    Prefab_Data::Coin_Set(120);
    AudioListener::set_volume(0);  // as a paused level leaves it
    MenuScript& menu = load(s, true);

    EXPECT_EQ(MenuScript::Instance.get(), &menu);
    EXPECT_EQ(prefs().get_int("FirstSession"), 1);
    EXPECT_FALSE(MenuScript::showAppOpen);
    EXPECT_FALSE(active("/AppOpenBG"));
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(get<Text>("/CoinDisplays/Coins0").text, "120");
    EXPECT_TRUE(get<Button>("/Levels/Level0").interactable);
    EXPECT_TRUE(active("/Hints/Mainmenu_demo"));
    EXPECT_EQ(prefs().get_int("Player0"), 1);
    EXPECT_TRUE(active("/Family/Select"));
    // The fixture creates the materials with no texture assigned, so a match here comes from the
    // start applying family zero's set.
    EXPECT_EQ(material("Father_material_home")->main_texture, texture(0, "Father_Texture_home"));
    EXPECT_TRUE(get<AudioSource>("/MusicSource").is_playing());
    EXPECT_TRUE(active("/Panels/mainmenu_Panel"));
}

// Needs showAppOpen to be true on entry, as the test does not set it. The scene itself leaves the
// backdrop active, so that check shows only that the start did not lower it.
TEST_F(MenuStart, ALaterStartWithoutAnAdvertManagerLeavesTheBackdropAndKeepsTryingTheAdvert) {
    MenuScene s;
    s.whole_start();
    prefs().set_int("FirstSession", 1);
    load(s, true);
    EXPECT_TRUE(MenuScript::showAppOpen) << "the next menu start tries again";
    EXPECT_TRUE(active("/AppOpenBG")) << "no loaded advert: the backdrop is not raised, nor lowered";
    EXPECT_TRUE(active("/Panels/mainmenu_Panel"));
}

// Differs from the test above only in showAppOpen, so the flag alone decides that the backdrop,
// active in the scene, is taken down.
TEST_F(MenuStart, OnceTheAppOpenAdvertIsDoneTheBackdropStaysDown) {
    MenuScene s;
    s.whole_start();
    prefs().set_int("FirstSession", 1);
    MenuScript::showAppOpen = false;
    load(s, true);
    EXPECT_FALSE(active("/AppOpenBG"));
    EXPECT_FALSE(MenuScript::showAppOpen);
}

// Family is class-level and outlives a scene, so a value set before the load stands for an earlier
// visit. With 2 there, neither Player0 nor Player2 is written, whereas the first start test, which
// leaves Family alone, ends with Player0 at 1.
TEST_F(MenuStart, AFamilyLeftInViewByAnEarlierVisitIsNotMarkedOpen) {
    MenuScene s;
    s.whole_start();
    MenuScript::Family = 2;
    load(s, true);
    EXPECT_FALSE(prefs().has_key("Player0"));
    EXPECT_FALSE(prefs().has_key("Player2"));
    EXPECT_EQ(MenuScript::Family, 0) << "reset to the saved choice";
}

TEST_F(MenuStart, TheNextMenuSceneRegistersItsOwnController) {
    MenuScene s;
    s.whole_start();
    load(s, true);
    unload();
    // This check is needed between the two loads: the second controller may be allocated at the
    // first one's address, so comparing pointers alone would not prove a new registration.
    EXPECT_FALSE(MenuScript::Instance);
    MenuScript& second = load(s, true);
    EXPECT_EQ(MenuScript::Instance.get(), &second);
}

TEST_F(MenuStart, MissingMusicIsLoggedAndTheMenuStillOpens) {
    MenuScene s;
    s.whole_start();
    s.menu.erase("SoundManger");
    LogCapture log;
    load(s, true);
    EXPECT_TRUE(log.contains("SoundManger is not set"));
    EXPECT_TRUE(active("/Panels/mainmenu_Panel"));
}

class MenuPanels : public MenuTest {
protected:
    // Loads the panels hidden and the controller disabled. Player0 is saved as 1 by hand because
    // the scene start, which would mark family zero open, does not run here.
    MenuScript& all_panels() {
        MenuScene s;
        s.panels({"mainmenu_Panel", "Customization", "Mode_Panel", "mode2Panel", "Level_Panel", "Setting_Panel",
                  "Quit_Panel", "Rate_Us_Panel", "Store_Panel", "Daily_Reward_Panel", "adsLoading"});
        s.hints();
        s.family();
        s.objects.push_back(MenuScene::obj("Store", {},
                                           {MenuScene::obj("Page0"), MenuScene::obj("Page1"), MenuScene::obj("Tab0"),
                                            MenuScene::obj("Tab1"), MenuScene::obj("ItemA"), MenuScene::obj("ItemB")}));
        // A flat list of two strings becomes a JSON array, not a key with a value; nlohmann builds
        // an object only when every element is itself a pair that begins with a string.
        s.ui["Store_Pack"] = {"/Store/Page0", "/Store/Page1"};
        s.ui["Store_Pack_Bg1"] = "/Store/Tab0";
        s.ui["Store_Pack_Bg2"] = "/Store/Tab1";
        s.ui["packItems"] = {"/Store/ItemA", "/Store/ItemB"};
        prefs().set_int("Player0", 1);
        return load(s);
    }
    bool shown(const char* panel) { return active(std::string("/Panels/") + panel); }
};

// One call and its expected result: after op(arg) the opened panel is active and the closed one is
// not.
struct PanelMove {
    const char* op;
    bool arg;
    const char* opened;
    const char* closed;
};

// The rows form one walk on a single controller, so their order matters. From the second row on,
// each closes the panel that the row before it opened, which gives the closed check something to
// detect; a row moved elsewhere could pass with its panel hidden all along.
TEST_F(MenuPanels, EachPanelOperationSwapsItsTwoPanels) {
    MenuScript& menu = all_panels();
    const PanelMove moves[] = {
        {"Customization_open", true, "Customization", "mainmenu_Panel"},
        {"Play_Function", true, "Mode_Panel", "Customization"},
        {"Mode1_Function", true, "mode2Panel", "Mode_Panel"},
        {"Mode_Function", true, "Level_Panel", "mode2Panel"},
        {"Mode_Function", false, "mode2Panel", "Level_Panel"},
        {"Mode1_Function", false, "Mode_Panel", "mode2Panel"},
        {"Play_Function", false, "Customization", "Mode_Panel"},
        {"Customization_open", false, "mainmenu_Panel", "Customization"},
        {"Setting_Function", true, "Setting_Panel", "mainmenu_Panel"},
        {"Setting_Function", false, "mainmenu_Panel", "Setting_Panel"},
        {"Quit_Function", true, "Quit_Panel", "mainmenu_Panel"},
        {"Quit_Function", false, "mainmenu_Panel", "Quit_Panel"},
        {"Rate_usP_Function", true, "Rate_Us_Panel", "mainmenu_Panel"},
        {"Rate_usP_Function", false, "mainmenu_Panel", "Rate_Us_Panel"},
        {"Store_Function", true, "Store_Panel", "mainmenu_Panel"},
        {"Store_Function", false, "mainmenu_Panel", "Store_Panel"},
        {"Daily_reward_Setting", true, "Daily_Reward_Panel", "mainmenu_Panel"},
        {"Daily_reward_Setting", false, "mainmenu_Panel", "Daily_Reward_Panel"},
    };
    for (auto& m : moves) {
        call(menu, m.op, Value::of(m.arg));
        EXPECT_TRUE(shown(m.opened)) << m.op << "(" << m.arg << ")";
        EXPECT_FALSE(shown(m.closed)) << m.op << "(" << m.arg << ")";
    }
    // Opens mode2Panel first, so that BackFromMode2 has a panel to close.
    menu.Mode1_Function(true);
    call(menu, "BackFromMode2");
    EXPECT_TRUE(shown("Mode_Panel"));
    EXPECT_FALSE(shown("mode2Panel"));
}

// Six calls give five events: Customization_open(false) sends nothing, while both mode operations
// send theirs for true and for false. The comparison covers order as well as names.
TEST_F(MenuPanels, OnlyOpeningTheFamilyPanelSendsPlayBtnWhileBothModeCallsSendTheirs) {
    analytics();
    MenuScript& menu = all_panels();
    menu.Customization_open(true);
    menu.Customization_open(false);
    menu.Mode1_Function(true);
    menu.Mode1_Function(false);
    menu.Mode_Function(true);
    menu.Mode_Function(false);
    EXPECT_EQ(events(), (std::vector<std::string>{"PlayBtn", "ModeSelectBtn1", "ModeSelectBtn1", "ModeSelectBtn2",
                                                  "ModeSelectBtn2"}));
}

// The overlay appears at 0 s and the second request comes at 1 s. It is still up at 2.9 s and gone
// at 3.1 s, so the second request does not restart the wait; a restart would have kept it up until
// 4 s.
TEST_F(MenuPanels, TheInterstitialOverlayGoesThreeSecondsAfterTheFirstOfTwoCalls) {
    MenuScript& menu = all_panels();
    menu.Mode1_Function(false);
    EXPECT_TRUE(shown("adsLoading")) << "closing the panel shows the overlay too";
    seconds(1);
    menu.LoadingWithIntAd();
    seconds(1.9);
    EXPECT_TRUE(shown("adsLoading"));
    seconds(0.2);
    EXPECT_FALSE(shown("adsLoading"));

    // A request made after the overlay has gone starts a full wait of its own.
    call(menu, "LoadingWithIntAdSetting");
    EXPECT_TRUE(shown("adsLoading"));
    seconds(3.1);
    EXPECT_FALSE(shown("adsLoading"));
}

TEST_F(MenuPanels, AMissingPanelEndsAGuardedOperationWithAnInformationLine) {
    MenuScript& menu = all_panels();
    // Emptied after the load, so the failure arises inside the operation and not while the scene
    // is wired. mainmenu_Panel is then shown by hand, since it loads hidden; finding it still
    // shown means Setting_Panel is used before the main panel is closed.
    menu.ui.Setting_Panel = nullptr;
    find("/Panels/mainmenu_Panel").set_active(true);
    LogCapture log;
    call_operation(menu, "Setting_Function", Value::of(true));  // as its button calls it
    ASSERT_TRUE(log.contains("MenuScript.Setting_Function: ui.Setting_Panel"));
    // Every line naming the operation must be at Info level. The assertion above guarantees at
    // least one such line, so the loop cannot pass without checking anything.
    for (auto& l : log.lines())
        if (l.text.find("Setting_Function") != std::string::npos) { EXPECT_EQ(l.level, LogLevel::Info); }
    EXPECT_TRUE(shown("mainmenu_Panel")) << "the steps after the failure do not run";
}

TEST_F(MenuPanels, TheStoreOpensOnItsFirstPageAndShrinksItemsOnSomeScreens) {
    MenuScript& menu = all_panels();
    // The choice does not follow the aspect ratio: 1280x720 and 2560x1440 shrink the items, yet
    // 1920x1080, also 16:9, leaves them alone.
    const std::pair<int, int> shrink[] = {{1280, 720}, {1980, 720}, {2560, 1440}};
    for (auto [w, h] : shrink) {
        // Back to full size before each resolution, otherwise the 0.8 left by the previous one
        // would satisfy the check.
        find("/Store/ItemA").transform()->set_local_scale({1, 1, 1});
        engine->set_screen_size(w, h);
        menu.Store_Function(true);
        const Vec3 scale = find("/Store/ItemA").transform()->local_scale();
        EXPECT_FLOAT_EQ(scale.x, 0.8f) << w << "x" << h;
        EXPECT_FLOAT_EQ(scale.z, 0.0f) << w << "x" << h;
    }
    // The loop has already shrunk this item, so it is restored before checking that 1920x1080
    // keeps it at 1.
    find("/Store/ItemB").transform()->set_local_scale({1, 1, 1});
    engine->set_screen_size(1920, 1080);
    menu.Store_Function(true);
    EXPECT_FLOAT_EQ(find("/Store/ItemB").transform()->local_scale().x, 1.0f);
    EXPECT_TRUE(active("/Store/Page0") && active("/Store/Tab0"));
    EXPECT_FALSE(active("/Store/Page1") || active("/Store/Tab1"));

    // The store has two pages, so 7 matches neither; it must leave the second page showing, just
    // as 1 opens it.
    for (int page : {1, 7}) {
        call(menu, "Store_Pack_open", Value::of(page));
        EXPECT_TRUE(active("/Store/Page1") && active("/Store/Tab1")) << page;
        EXPECT_FALSE(active("/Store/Page0") || active("/Store/Tab0")) << page;
    }
}

class RateUs : public MenuTest {
protected:
    // Five unlit stars and both buttons, all hidden, so whatever shows later was switched on by a
    // press.
    MenuScript& dialog() {
        MenuScene s;
        std::vector<json> stars;
        for (int i = 0; i < 5; ++i) {
            stars.push_back(MenuScene::obj("Lit" + std::to_string(i), {}, {}, false));
            s.ui["rateusSmiles"].push_back("/Stars/Lit" + std::to_string(i));
        }
        s.objects.push_back(MenuScene::obj("Stars", {}, stars));
        s.objects.push_back(MenuScene::obj("RateBtn", {}, {}, false));
        s.objects.push_back(MenuScene::obj("ThanksBtn", {}, {}, false));
        s.ui["rateusbtn"] = "/RateBtn";
        s.ui["thankyoubtn"] = "/ThanksBtn";
        return load(s);
    }
    // Writes the row as text, for example "***.." when stars 0 to 2 are active, so a failed
    // comparison prints the whole row.
    std::string lit() {
        std::string out;
        for (int i = 0; i < 5; ++i) out += active("/Stars/Lit" + std::to_string(i)) ? '*' : '.';
        return out;
    }
};

// Stars count from 0, so 2 is the third star and gives "***.." with the thanks button, while 3 is
// the fourth and brings the rate button. All presses hit the same dialog: going from 4 to 0 must
// put out four stars and swap the buttons back.
TEST_F(RateUs, StarsLightUpToThePressedOneAndFourOrFiveOfferTheRateButton) {
    MenuScript& menu = dialog();
    const std::tuple<int, const char*, bool> presses[] = {
        {2, "***..", false}, {3, "****.", true}, {4, "*****", true}, {0, "*....", false}, {1, "**...", false},
    };
    for (auto& [star, marks, rate] : presses) {
        call(menu, "rateusstarsbtnclick", Value::of(star));
        EXPECT_EQ(lit(), marks) << "star " << star;
        EXPECT_EQ(active("/RateBtn"), rate) << "star " << star;
        EXPECT_EQ(active("/ThanksBtn"), !rate) << "star " << star;
    }
}

class OutboundLinks : public MenuTest {};

TEST_F(OutboundLinks, InHouseAdvertsOpenTheirOwnAddressAndOnlyWebAddressesOpen) {
    MenuScript& menu = load(MenuScene{});
    call(menu, "Inhouse_Ads", Value::of("https://example.org/game"));
    ASSERT_EQ(device().opened_urls().size(), 1u);
    EXPECT_EQ(device().opened_urls()[0], "https://example.org/game");
    LogCapture log;
    menu.Inhouse_Ads("file:///etc/passwd");
    // The list still holds the web address opened above, so a size of 1 means the file address
    // added nothing.
    EXPECT_EQ(device().opened_urls().size(), 1u);
    EXPECT_TRUE(log.contains("could not open"));
}

TEST_F(OutboundLinks, RateMoreAndThePolicyLinkOpenTheirAddressOnlyWhenTheBuildHasOne) {
    // Copied by value, because both addresses are class-level and the loop overwrites them.
    const std::string store = MenuScript::store_address, privacy = MenuScript::privacy_address;
    MenuScript& menu = load(MenuScene{});
    LogCapture log;
    // Pointers to the class-level strings let each row change the very address its operation
    // reads; the first two rows share one.
    const std::pair<const char*, std::string*> buttons[] = {{"Rate_Function", &MenuScript::store_address},
                                                            {"More_Function", &MenuScript::store_address},
                                                            {"Policy_Link", &MenuScript::privacy_address}};
    for (auto& [op, address] : buttons) {
        *address = "";
        // Opened addresses pile up over the rows, so each row compares with its own starting
        // count: the first call adds none, the second exactly one. The log also spans all rows,
        // which is why the expected line includes the operation's name.
        const size_t before = device().opened_urls().size();
        call(menu, op);
        EXPECT_EQ(device().opened_urls().size(), before) << op;
        EXPECT_TRUE(log.contains(std::string("MenuScript.") + op + ": this build has no address")) << op;
        *address = "https://example.org/homeday";
        call(menu, op);
        ASSERT_EQ(device().opened_urls().size(), before + 1) << op;
        EXPECT_EQ(device().opened_urls().back(), "https://example.org/homeday") << op;
    }
    MenuScript::store_address = store;
    MenuScript::privacy_address = privacy;
}

TEST_F(OutboundLinks, ExitAsksTheApplicationToQuit) {
    MenuScript& menu = load(MenuScene{});
    call(menu, "Exit_Function");
    EXPECT_TRUE(device().quit_requested());
}

}  // namespace hd::test
