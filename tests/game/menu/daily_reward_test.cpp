/*
 * Claims calendar gifts by the free and the advert path, then reads the outcome back from the
 * saved prefs, the static day count and the day widgets. A test lays out the calendar with
 * start(), claims through the system it returns, and after a clock move starts again to see what
 * the saved data gives. Day widgets count from 0 while the saved "Day" is the number of gifts
 * claimed, so "Day" is also the index of the next gift, and 7 means none is left.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/menu/menu_fixture.h"
#include "save/claim_time.h"
#include "save/prefab_data.h"

namespace hd::test {

// The calendar beside a menu controller, which its rewards refresh; "a start" is a new menu
// scene in the same process, reading what the last one saved.
class DailyReward : public MenuTest {
protected:
    // Unloads the last scene only when a calendar is found, so the first call in a test works too.
    // Each call loads a new calendar, so later steps must use the reference it returns and not one
    // from an earlier start.
    DailyRewardSystem& start() {
        if (engine->find_component<DailyRewardSystem>()) unload();
        MenuScene s;
        s.calendar();
        s.levels();
        s.coin_displays();
        MenuScript& menu = load(s);
        MenuScript::Instance = &menu;
        DailyRewardSystem* r = DailyRewardSystem::instance.get();
        // A throw, since the ASSERT macros return without a value and cannot be used in a function
        // that returns a reference.
        if (!r) throw std::runtime_error("no calendar registered");
        return *r;
    }
    std::string day(int i, const char* part) { return "/Calendar/Day" + std::to_string(i) + "/" + part; }
    bool free_claim(int i) { return active(day(i, "Claim")) && get<Button>(day(i, "Claim")).interactable; }
    bool advert_claim(int i) { return active(day(i, "ClaimAds")) && !active(day(i, "Wait")); }
    bool claimed(int i) { return active(day(i, "Claimed")) && !active(day(i, "Wait")); }
    bool waiting(int i) { return active(day(i, "Wait")); }
    std::string coins_shown() { return get<Text>("/CoinDisplays/Coins0").text; }
};

TEST_F(DailyReward, AFreshInstallationOffersTheFirstDayAtOnce) {
    start();
    EXPECT_TRUE(free_claim(0));
    for (int i = 1; i < 7; ++i) EXPECT_TRUE(waiting(i)) << "day " << i;
    EXPECT_FALSE(prefs().has_key("LastClaimTime")) << "nothing is written before a claim";
}

TEST_F(DailyReward, ClaimingTheFirstDayPaysAndStartsTheWaitForTheSecond) {
    DailyRewardSystem& r = start();
    call(r, "claim_Reward");
    EXPECT_EQ(Prefab_Data::Get_Coin(), 100);
    EXPECT_EQ(coins_shown(), "100");
    EXPECT_EQ(prefs().get_int("Day"), 1);
    EXPECT_EQ(DailyRewardSystem::Days_Count, 1);
    EXPECT_TRUE(parse_claim_time(prefs().get_string("LastClaimTime"))) << prefs().get_string("LastClaimTime");
    EXPECT_TRUE(claimed(0));
    EXPECT_FALSE(get<Button>(day(0, "Claim")).interactable);
    // The second day is on offer at once, but only for an advert; its free button stays hidden
    // during the wait.
    EXPECT_TRUE(advert_claim(1));
    EXPECT_FALSE(active(day(1, "Claim")));
}

struct ClockMove {
    const char* name;
    double hours;
    bool free;
};

class DailyRewardClock : public DailyReward, public ::testing::WithParamInterface<ClockMove> {};

TEST_P(DailyRewardClock, TheNextDayIsFreeOnlyFromTwentyFourHoursOn) {
    const ClockMove c = GetParam();
    call(start(), "claim_Reward");
    device().move_clock(c.hours);
    start();
    // The limit is inclusive: 23 h 59 min leaves the advert button, 24.0 h gives the free one. At
    // -5 h the claim lies in the future, and the day is still not free.
    EXPECT_EQ(free_claim(1), c.free);
    EXPECT_EQ(advert_claim(1), !c.free);
    EXPECT_TRUE(claimed(0));
    EXPECT_TRUE(waiting(2));
}

INSTANTIATE_TEST_SUITE_P(Save, DailyRewardClock,
                         ::testing::Values(ClockMove{"OneMinuteShort", 23.0 + 59.0 / 60.0, false},
                                           ClockMove{"TwentyFourHours", 24.0, true}, ClockMove{"TwoDays", 48.0, true},
                                           ClockMove{"ClockSetBack", -5.0, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DailyReward, SevenClaimsPayEveryGiftAndTheCalendarStaysComplete) {
    Prefab_Data::Level_Set(2);
    DailyRewardSystem& r = start();
    call(r, "claim_Reward");
    // The clock does not move, so the six remaining gifts come by adverts, which do not need the
    // 24 hours.
    for (int i = 1; i < 7; ++i) call(r, "After_Ads_Reward");

    EXPECT_EQ(prefs().get_int("Day"), 7);
    EXPECT_EQ(Prefab_Data::Get_Coin(), 100 + 200 + 300 + 500);
    EXPECT_EQ(prefs().get_int("Player1"), 1);
    EXPECT_EQ(prefs().get_int("Player2"), 1);
    EXPECT_EQ(MenuScript::Family, 2) << "the last family gift leaves it in view";
    EXPECT_EQ(Prefab_Data::Level_Get(), 4);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(claimed(i)) << "day " << i;

    // Nothing more to claim by either path, now or at a later start.
    call(r, "After_Ads_Reward");
    call(r, "claim_Reward");
    // 30 hours is past the wait, so the claim below is refused because the calendar is complete
    // and not because it is too early.
    device().move_clock(30);
    DailyRewardSystem& later = start();
    call(later, "claim_Reward");
    EXPECT_EQ(prefs().get_int("Day"), 7);
    EXPECT_EQ(Prefab_Data::Get_Coin(), 1100);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(claimed(i)) << "day " << i;
}

TEST_F(DailyReward, TheThirdDayOpensFamilyOne) {
    DailyRewardSystem& r = start();
    for (int i = 0; i < 3; ++i) r.After_Ads_Reward();
    EXPECT_EQ(prefs().get_int("Player1"), 1);
    EXPECT_EQ(prefs().get_int("Player2"), 0);
    EXPECT_EQ(MenuScript::Family, 1);
}

struct LevelGift {
    int saved, after;
};

class DailyRewardLevelGift : public DailyReward, public ::testing::WithParamInterface<LevelGift> {};

TEST_P(DailyRewardLevelGift, TheFifthDayOpensLevelsUpToTheFifth) {
    const LevelGift c = GetParam();
    Prefab_Data::Level_Set(c.saved);
    DailyRewardSystem& r = start();
    // Draws the panel from the saved level before the gift. With 2 saved, button 4 is still locked
    // here, so finding it open later shows that the gift redrew the panel.
    engine->find_component<MenuScript>()->Level_Unlock();
    for (int i = 0; i < 5; ++i) r.After_Ads_Reward();
    // The gift raises the level to index 4 but does not lower it: 2 becomes 4, while 4 and 7 stay.
    EXPECT_EQ(Prefab_Data::Level_Get(), c.after);
    EXPECT_TRUE(get<Button>("/Levels/Level" + std::to_string(c.after)).interactable)
        << "the level panel follows at once";
    EXPECT_TRUE(active("/Levels/Level" + std::to_string(c.after) + "/Marker"));
}

INSTANTIATE_TEST_SUITE_P(Save, DailyRewardLevelGift,
                         ::testing::Values(LevelGift{2, 4}, LevelGift{4, 4}, LevelGift{7, 7}),
                         [](const auto& info) { return "Saved" + std::to_string(info.param.saved); });

TEST_F(DailyReward, AnAdvertClaimMovesTheWaitOnLikeAFreeOne) {
    DailyRewardSystem& r = start();
    r.claim_Reward();
    device().move_clock(20);
    r.After_Ads_Reward();
    // Now 43 hours after the free claim but 23 after the advert one, so the day is still waiting;
    // 1.01 more make 24.01. The start in between must leave the saved time alone, or the wait
    // would begin again.
    device().move_clock(23);
    start();
    EXPECT_TRUE(advert_claim(2)) << "24 hours count from the advert claim";
    device().move_clock(1.01);
    start();
    EXPECT_TRUE(free_claim(2));
}

TEST_F(DailyReward, AnUnreadableClaimTimeStillLaysOutTheCalendarAndIsReplaced) {
    prefs().set_int("Day", 2);
    prefs().set_string("LastClaimTime", "Donnerstag, 14. März");
    LogCapture log;
    start();
    EXPECT_TRUE(log.contains("which is no date and time"));
    EXPECT_TRUE(claimed(0) && claimed(1));
    EXPECT_TRUE(advert_claim(2)) << "the wait starts again from now";
    EXPECT_TRUE(parse_claim_time(prefs().get_string("LastClaimTime")));
    device().move_clock(24.01);
    start();
    EXPECT_TRUE(free_claim(2));
}

TEST_F(DailyReward, AClaimTimeSavedInTheOldCultureFormStillCounts) {
    prefs().set_int("Day", 1);
    prefs().set_string("LastClaimTime", "3/14/2024 5:07:09 PM");
    start();
    EXPECT_TRUE(free_claim(1)) << "long past: free";
    EXPECT_EQ(prefs().get_string("LastClaimTime"), "3/14/2024 5:07:09 PM") << "a readable value is left alone";
}

TEST_F(DailyReward, ADamagedDayCountIsKeptInsideTheCalendar) {
    prefs().set_int("Day", 12);
    LogCapture log;
    DailyRewardSystem& r = start();
    EXPECT_TRUE(log.contains("outside 0 to 7"));
    // 12 is cut to 7, the complete calendar, so the claim below finds no gift and pays nothing.
    EXPECT_EQ(DailyRewardSystem::Days_Count, 7);
    r.claim_Reward();
    EXPECT_EQ(Prefab_Data::Get_Coin(), 0);
}

}  // namespace hd::test
