/*
 * Views, buys and selects families on the menu's family panel and checks the "Player" prefs, the
 * advert counters, the widgets and the shared materials. The purchase and select tests first put a
 * family in view, which sets MenuScript::Family; the coin, advert and select calls then act on
 * that family. Opening, viewing and wearing a family are separate: payment sets "Player1" or
 * "Player2", browsing leaves the materials alone, and Select_Family saves the choice and sets the
 * textures.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "game/menu/menu_fixture.h"
#include "save/prefab_data.h"

namespace hd::test {

class FamilyPanel : public MenuTest {
protected:
    MenuScript& family_panel() {
        MenuScene s;
        s.family();
        s.coin_displays();
        s.hints();
        prefs().set_int("Player0", 1);  // as every menu start leaves it
        return load(s);
    }
    std::string slot(int i) { return "/Family/Slot" + std::to_string(i); }
    // Reads one slot's icon, colour and caption together and fails the test if they disagree. Open
    // means exact white with no icon, so a slot with the icon off but a grey tint gives false as
    // well as a failure.
    bool slot_open_looks(int i) {
        const bool icon = active(slot(i) + "/LockIcon");
        const Color c = get<Image>(slot(i)).color;
        const std::string caption = get<Text>("/Family/Caption" + std::to_string(i)).text;
        const bool white = c.r == 1 && c.g == 1 && c.b == 1;
        EXPECT_EQ(!icon, white) << slot(i) << ": icon and colour disagree";
        EXPECT_EQ(caption, white ? "UNLOCKED" : "LOCKED") << slot(i);
        return !icon && white;
    }
    // Select and the pair of unlock buttons exclude each other, so Select alone is enough for the
    // answer once both checks hold.
    bool offers_select() {
        const bool sel = active("/Family/Select"), coins = active("/Family/Germs"), ads = active("/Family/Ads");
        EXPECT_EQ(coins, ads) << "the coin and advert buttons go together";
        EXPECT_NE(sel, coins) << "select replaces the unlock buttons";
        return sel;
    }
    std::string price() { return get<Text>("/Family/Price").text; }
    std::string counter() { return get<Text>("/Family/Counter").text; }
    std::string coin_display() { return get<Text>("/CoinDisplays/Coins1").text; }
};

TEST_F(FamilyPanel, OnAFreshInstallationOnlyFamilyZeroIsOpen) {
    MenuScript& menu = family_panel();
    menu.CheckFamilyLocked();
    EXPECT_TRUE(slot_open_looks(0));
    EXPECT_FALSE(slot_open_looks(1));
    EXPECT_FALSE(slot_open_looks(2));
    const Color grey = get<Image>(slot(1)).color;
    EXPECT_FLOAT_EQ(grey.r, 0.5f);
    EXPECT_FLOAT_EQ(grey.a, 1.0f);
}

TEST_F(FamilyPanel, ViewingALockedFamilyOffersItsPriceAndCounter) {
    MenuScript& menu = family_panel();
    call(menu, "FamilySelectedClicked", Value::of(1));
    EXPECT_EQ(MenuScript::Family, 1);
    EXPECT_FALSE(offers_select());
    EXPECT_EQ(price(), "500");
    EXPECT_EQ(counter(), "0/2");
    EXPECT_FLOAT_EQ(find(slot(1)).transform()->local_scale().x, 1.2f);
    EXPECT_FLOAT_EQ(find(slot(0)).transform()->local_scale().x, 1.0f);
    EXPECT_TRUE(active("/Family/Shine1"));
    EXPECT_FALSE(active("/Family/Shine0"));

    call(menu, "FamilySelectedClicked", Value::of(2));
    EXPECT_EQ(price(), "1000");
    EXPECT_EQ(counter(), "0/3");

    call(menu, "FamilySelectedClicked", Value::of(0));
    EXPECT_TRUE(offers_select());
}

TEST_F(FamilyPanel, NextAndPrevStopAtTheEndsAndMoveTheHighlight) {
    MenuScript& menu = family_panel();
    menu.FamilySelectedClicked(0);
    call(menu, "Prev");
    EXPECT_EQ(MenuScript::Family, 0);
    call(menu, "Next");
    call(menu, "Next");
    // The third step has nowhere to go: from 0 the view reaches 1, then 2, and stays there instead
    // of wrapping to 0.
    call(menu, "Next");
    EXPECT_EQ(MenuScript::Family, 2);
    EXPECT_EQ(price(), "1000") << "the buttons follow";
    EXPECT_TRUE(active("/Family/Shine2")) << "SELECT saves the family the shine marks";
    EXPECT_FALSE(active("/Family/Shine0"));
    EXPECT_FLOAT_EQ(find(slot(2)).transform()->local_scale().x, 1.2f);
    EXPECT_FLOAT_EQ(find(slot(0)).transform()->local_scale().x, 1.0f);
}

struct CoinCase {
    int family, balance;
    bool opens;
    int balance_after;
};

class CoinUnlock : public FamilyPanel, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinUnlock, OpensOnlyWithTheFullPrice) {
    const CoinCase c = GetParam();
    MenuScript& menu = family_panel();
    Prefab_Data::Coin_Set(c.balance);
    menu.FamilySelectedClicked(c.family);
    // Started after the family is in view, so that only messages from the purchase are caught.
    LogCapture log;
    call(menu, "Germs_Family");

    EXPECT_EQ(prefs().get_int("Player" + std::to_string(c.family)), c.opens ? 1 : 0);
    EXPECT_EQ(Prefab_Data::Get_Coin(), c.balance_after);
    EXPECT_EQ(slot_open_looks(c.family), c.opens);
    EXPECT_EQ(offers_select(), c.opens);
    EXPECT_EQ(log.contains("Not Enought Germs"), !c.opens);
    // The scene's displays start as "old", so finding that text shows that a refused purchase did
    // not write them.
    EXPECT_EQ(coin_display(), c.opens ? std::to_string(c.balance_after) : "old")
        << "only a purchase refreshes the displays";
}

// For each family one balance is a single coin short. 500 pays exactly and leaves 0, while 1250
// leaves 250, which shows that the price is taken off and the rest kept.
INSTANTIATE_TEST_SUITE_P(Menu, CoinUnlock,
                         ::testing::Values(CoinCase{1, 499, false, 499}, CoinCase{1, 500, true, 0},
                                           CoinCase{2, 999, false, 999}, CoinCase{2, 1250, true, 250}),
                         [](const auto& info) {
                             return "Family" + std::to_string(info.param.family) + "With" +
                                    std::to_string(info.param.balance);
                         });

TEST_F(FamilyPanel, FamilyOneOpensOnTheSecondAdvertAndItsCounterSurvivesBrowsing) {
    MenuScript& menu = family_panel();
    menu.FamilySelectedClicked(1);
    call(menu, "Reward_Family");
    EXPECT_EQ(counter(), "1/2");
    EXPECT_EQ(prefs().get_int("Player1"), 0);

    // Viewing family 2 shows its own count, so the advert already watched for family 1 must be
    // kept apart from it.
    menu.FamilySelectedClicked(2);
    EXPECT_EQ(counter(), "0/3");
    menu.FamilySelectedClicked(1);
    EXPECT_EQ(counter(), "1/2") << "the watch counter lives for the process";

    call(menu, "Reward_Family");
    EXPECT_EQ(prefs().get_int("Player1"), 1);
    EXPECT_TRUE(slot_open_looks(1));
    EXPECT_TRUE(offers_select());
    // Opening sets the count back, so the display reads "0/2" here and not "2/2".
    EXPECT_EQ(counter(), "0/2");
    EXPECT_EQ(MenuScript::Ads_Counter_Family2, 0);
}

TEST_F(FamilyPanel, FamilyTwoOpensOnTheThirdAdvert) {
    MenuScript& menu = family_panel();
    menu.FamilySelectedClicked(2);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        call(menu, "Reward_Family");
        seen.push_back(counter());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1/3", "2/3", "0/3"}));
    EXPECT_EQ(prefs().get_int("Player2"), 1);
    EXPECT_EQ(prefs().get_int("Player1"), 0);
}

TEST_F(FamilyPanel, AnAdvertPaidWhileFamilyZeroIsViewedPaysNothing) {
    MenuScript& menu = family_panel();
    menu.FamilySelectedClicked(0);
    call(menu, "Reward_Family");
    EXPECT_EQ(MenuScript::Ads_Counter_Family2 + MenuScript::Ads_Counter_Family3, 0);
    EXPECT_EQ(counter(), "-");
}

TEST_F(FamilyPanel, ChoosingAFamilyDressesTheEightSharedMaterials) {
    analytics();
    MenuScript& menu = family_panel();
    // Stands in for a purchase, so that family 2 is open when it is clicked and selected.
    prefs().set_int("Player2", 1);
    menu.FamilySelectedClicked(2);
    call(menu, "Select_Family");

    EXPECT_EQ(Prefab_Data::Player_select_Get(), 2);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kMaterials[i]);
        // Stops the test here if the material is missing, since the next line reads through the
        // pointer. The two name tables are matched by index, so their order must agree.
        ASSERT_TRUE(material(kMaterials[i]));
        EXPECT_EQ(material(kMaterials[i])->main_texture, texture(2, kFamilyRoles[i]));
    }
    EXPECT_EQ(events(), std::vector<std::string>{"FamilySelectionBtn"});
}

TEST_F(FamilyPanel, BrowsingAloneLeavesTheMaterials) {
    MenuScript& menu = family_panel();
    // Gives the materials a known family first; the view then moves to 1 and 2 while the texture
    // must stay that of 0.
    menu.Material_texture_setting(0);
    menu.FamilySelectedClicked(1);
    menu.Next();
    EXPECT_EQ(material("Baby_material")->main_texture, texture(0, "Baby_Texture"));
}

TEST_F(FamilyPanel, TheMenuRestoresTheSavedChoice) {
    MenuScript& menu = family_panel();
    // Only the choice is saved here, not "Player1", so Select appears from restoring the choice
    // alone.
    Prefab_Data::Player_select_Set(1);
    call(menu, "start_Family");
    EXPECT_EQ(MenuScript::Family, 1);
    EXPECT_TRUE(active("/Family/Shine1"));
    EXPECT_TRUE(active("/Family/Select"));
    EXPECT_EQ(material("Mother_material")->main_texture, texture(1, "Mother_Texture"));
}

TEST_F(FamilyPanel, ADamagedSavedChoiceFallsBackToFamilyZero) {
    MenuScript& menu = family_panel();
    // Families run from 0 to 2, so 7 has no slot; the view, the materials and the buttons all go
    // to family 0.
    Prefab_Data::Player_select_Set(7);
    LogCapture log;
    menu.start_Family();
    EXPECT_TRUE(log.contains("saved family 7"));
    EXPECT_EQ(MenuScript::Family, 0);
    EXPECT_EQ(material("Father_material_home")->main_texture, texture(0, "Father_Texture_home"));
    EXPECT_TRUE(active("/Family/Select"));
}

}  // namespace hd::test
