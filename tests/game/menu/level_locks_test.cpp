/*
 * Turns the saved "Level_No" into the look of the level list and a chosen level into a delayed
 * scene load, and checks both. Level_Unlock reads the saved number and sets the buttons, lock
 * covers, current mark, advert badge and scroll position; rewardSkipLevel raises the number and
 * shows the result at once; AsignLevelNo keeps the choice in the static levelToLoad and loads
 * "GamePlay" after 2 seconds. Levels count from 0, so a saved n opens buttons 0 to n, and 20 lies
 * one past the last of the twenty.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "game/menu/menu_fixture.h"
#include "save/prefab_data.h"

namespace hd::test {

class LevelLocks : public MenuTest {
protected:
    MenuScript& level_panel() {
        MenuScene s;
        s.levels();
        s.hints();
        return load(s);
    }
    bool lock_shown(int i) { return active("/Locks/Lock" + std::to_string(i)); }
    bool lock_tappable(int i) { return get<Button>("/Locks/Lock" + std::to_string(i)).interactable; }
    bool badge(int i) { return active("/Badges/Badge" + std::to_string(i)); }
    bool level_open(int i) { return get<Button>("/Levels/Level" + std::to_string(i)).interactable; }
    // Both markers and the animation together, or the mismatch shows as false.
    bool marked(int i) {
        const std::string l = "/Levels/Level" + std::to_string(i);
        bool m = active(l + "/Marker"), inner = active(l + "/Anim/Marker"),
             anim = get<Animation>(l + "/Anim").enabled();
        EXPECT_TRUE(m == inner && inner == anim) << l << ": markers and animation disagree";
        return m && inner && anim;
    }
    float scroll() { return get<ScrollRect>("/Scroll").scroll; }
};

// The scroll position is the saved number over 20: 18 gives 0.9 and 20 gives 1.0. The current
// level is the saved one, held at 19.
struct LockCase {
    int saved;     // "Level_No"
    int current;   // the level marked as current
    float scroll;  // the list's horizontal position
    int badge;     // the only advert badge and tappable lock cover; -1: the scene's own state
};

class LevelLocksBySavedLevel : public LevelLocks, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelLocksBySavedLevel, OpensUpToTheSavedLevelAndScrollsToIt) {
    const LockCase c = GetParam();
    MenuScript& menu = level_panel();
    prefs().set_int("Level_No", c.saved);
    menu.Level_Unlock();

    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE("level index " + std::to_string(i));
        EXPECT_EQ(lock_shown(i), i > c.current);
        EXPECT_EQ(level_open(i), i <= c.current);
        EXPECT_EQ(marked(i), i == c.current);
        // The badge marks the level just past the current one, the one an advert would open: 1 for
        // a saved 0, 19 for a saved 18. At 19 and 20 there is no locked level left to offer.
        if (c.badge >= 0) {
            EXPECT_EQ(badge(i), i == c.badge);
            EXPECT_EQ(lock_tappable(i), i == c.badge);
        } else {
            EXPECT_FALSE(badge(i)) << "no badge is touched";
            EXPECT_TRUE(lock_tappable(i)) << "the lock covers keep the scene's state";
        }
    }
    EXPECT_FLOAT_EQ(scroll(), c.scroll);
}

INSTANTIATE_TEST_SUITE_P(Menu, LevelLocksBySavedLevel,
                         ::testing::Values(LockCase{0, 0, 0.0f, 1}, LockCase{18, 18, 18.0f / 20.0f, 19},
                                           // 19 / 20 in single precision lies just below 0.95: no snap to the end.
                                           LockCase{19, 19, 19.0f / 20.0f, -1},
                                           // Past the last button every level opens, the last one current.
                                           LockCase{20, 19, 1.0f, -1}),
                         [](const auto& info) { return "Saved" + std::to_string(info.param.saved); });

TEST_F(LevelLocks, TheScrollPositionAt19IsTheSinglePrecisionValueNotTheEnd) {
    MenuScript& menu = level_panel();
    prefs().set_int("Level_No", 19);
    menu.Level_Unlock();
    // The comparison is made in double: as a float the value would equal 0.95f, but widened it is
    // about 0.94999999, just below 0.95.
    EXPECT_LT(double(scroll()), 0.95);
    EXPECT_LT(scroll(), 1.0f);
}

TEST_F(LevelLocks, AnAdvertSkipOpensTheNextLevelUpToTwenty) {
    MenuScript& menu = level_panel();
    prefs().set_int("Level_No", 18);
    // This pass at 18 lights badge 19, which the checks after the first skip still expect to find.
    menu.Level_Unlock();

    call(menu, "rewardSkipLevel");
    EXPECT_EQ(Prefab_Data::Level_Get(), 19);
    EXPECT_TRUE(level_open(19));
    EXPECT_TRUE(marked(19));
    EXPECT_FALSE(marked(18)) << "the current-level mark moves on";
    EXPECT_TRUE(badge(19)) << "at 19 the pass leaves the badges as they were";

    call(menu, "rewardSkipLevel");
    EXPECT_EQ(Prefab_Data::Level_Get(), 20);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(level_open(i)) << "level index " << i;
    EXPECT_TRUE(marked(19));
    EXPECT_FLOAT_EQ(scroll(), 1.0f);

    call(menu, "rewardSkipLevel");
    EXPECT_EQ(Prefab_Data::Level_Get(), 20) << "nothing past 20";
}

TEST_F(LevelLocks, ADamagedNegativeLevelShowsTheFirstLevelOpen) {
    MenuScript& menu = level_panel();
    prefs().set_int("Level_No", -3);
    LogCapture log;
    menu.Level_Unlock();
    EXPECT_TRUE(log.contains("below 0"));
    EXPECT_TRUE(level_open(0));
    EXPECT_TRUE(marked(0));
    EXPECT_TRUE(badge(1));
    EXPECT_EQ(prefs().get_int("Level_No"), -3) << "showing it writes nothing";
    // -3 is shown as 0 and the skip adds 1 to that; adding to the saved number would give -2 and
    // open nothing new.
    call(menu, "rewardSkipLevel");
    EXPECT_EQ(prefs().get_int("Level_No"), 1) << "a skip moves on from the level shown, not from -3";
    EXPECT_TRUE(level_open(1));
}

// Uses the same panel and helpers under its own suite name, for what happens after a level is
// chosen.
class LevelChoice : public LevelLocks {};

TEST_F(LevelChoice, ChoosingALevelSendsItsEventEndsTheWalkthroughAndLoadsTheLevelTwoSecondsLater) {
    analytics();
    MenuScript& menu = level_panel();
    LogCapture quiet;  // the small gameplay fixture has no level 15 to start
    // The argument counts from 0 and the event name from 1, so 14 is sent as "SelectLvl15".
    call(menu, "AsignLevelNo", Value::of(14));

    EXPECT_EQ(MenuScript::levelToLoad, 14);
    EXPECT_TRUE(active("/Panels/Loading_Screen"));
    EXPECT_EQ(Prefab_Data::Demo1_Get(), 1);
    EXPECT_EQ(events(), std::vector<std::string>{"SelectLvl15"});

    seconds(1.9);
    EXPECT_NE(engine->scenes().active_name(), "GamePlay") << "held back until 2 s have passed";
    // Brings the total to 2.1 s, just past the 2 s hold.
    seconds(0.2);
    EXPECT_EQ(engine->scenes().active_name(), "GamePlay");
    EXPECT_EQ(MenuScript::levelToLoad, 14);
}

TEST_F(LevelChoice, TheFirstLevelIsSelectLvl1) {
    analytics();
    MenuScript& menu = level_panel();
    menu.AsignLevelNo(0);
    EXPECT_EQ(events(), std::vector<std::string>{"SelectLvl1"});
    EXPECT_EQ(MenuScript::levelToLoad, 0);
}

// Loads activate oldest first: a second held-back load would keep the first waiting for ever.
TEST_F(LevelChoice, ASecondChoiceWhileLoadingStillReachesTheLevel) {
    MenuScript& menu = level_panel();
    LogCapture quiet;
    menu.AsignLevelNo(2);
    seconds(0.5);
    menu.AsignLevelNo(3);
    // Ends 3.1 s after the first choice and 2.6 s after the second, so the 2 s hold is over
    // counted from either. The later choice wins, because levelToLoad is overwritten.
    seconds(2.6);
    EXPECT_EQ(engine->scenes().active_name(), "GamePlay");
    EXPECT_EQ(MenuScript::levelToLoad, 3);
}

}  // namespace hd::test
