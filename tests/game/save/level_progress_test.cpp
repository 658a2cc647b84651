#include <gtest/gtest.h>

#include <memory>

#include "common/game_statics.h"
#include "engine/engine.h"
#include "save/level_progress.h"
#include "save/prefab_data.h"

namespace hd::test {

class LevelProgressTest : public ::testing::Test {
protected:
    void start(int highest, int chosen) {
        engine.reset();
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        engine = std::make_unique<Engine>(c);
        Prefab_Data::Level_Set(highest);
        MenuState::levelToLoad = chosen;
    }
    void TearDown() override { MenuState::levelToLoad = 0; }
    std::unique_ptr<Engine> engine;
};

// The ends of the chain: finishing the fifteenth level (index 14) opens the sixteenth and
// leaves the chain; levels past it open nothing; a replayed level opens nothing new.
TEST_F(LevelProgressTest, FinishingALevelChoosesAndOpensTheNextOneWithinTheChain) {
    struct Case {
        int highest, chosen;
        int chosen_after, highest_after;
    } cases[] = {
        {0, 0, 1, 1}, {5, 2, 3, 5}, {13, 13, 14, 14}, {14, 14, 15, 15}, {15, 15, 15, 15}, {19, 19, 19, 19},
    };
    for (const Case& c : cases) {
        start(c.highest, c.chosen);
        EXPECT_EQ(level_progress::complete(), c.chosen);
        EXPECT_EQ(level_progress::chosen(), c.chosen_after) << "finished " << c.chosen;
        EXPECT_EQ(level_progress::highest_open(), c.highest_after) << "finished " << c.chosen;
        EXPECT_EQ(level_progress::in_chain(c.chosen), c.chosen < 15);
    }
}

// The level's skip works inside the chain; the menu's until every level is open (the saved level
// then stands one past the last); the menu offers an advert for the next level while one is locked.
TEST_F(LevelProgressTest, SkipsStopAtTheirEnds) {
    struct Case {
        int highest;
        bool level_skips, menu_skips, advert_level;
    } cases[] = {
        {0, true, true, true},   {14, true, true, true},   {15, false, true, true},
        {18, false, true, true}, {19, false, true, false}, {20, false, false, false},
    };
    for (const Case& c : cases) {
        start(c.highest, c.highest);
        EXPECT_EQ(level_progress::skip_from_level(), c.level_skips) << c.highest;
        EXPECT_EQ(level_progress::highest_open(), c.highest + (c.level_skips ? 1 : 0)) << c.highest;
        start(c.highest, c.highest);
        EXPECT_EQ(level_progress::skip_from_menu(), c.menu_skips) << c.highest;
        EXPECT_EQ(level_progress::has_advert_level(c.highest), c.advert_level) << c.highest;
    }
}

// The daily gift opens up to its level, and leaves a player who is further on where she is.
TEST_F(LevelProgressTest, TheGiftOpensUpToItsLevelAndNeverCloses) {
    const struct {
        int highest;
        bool opens;
        int after;
    } cases[] = {{0, true, 4}, {4, true, 4}, {5, false, 5}, {20, false, 20}};
    for (const auto& c : cases) {
        start(c.highest, c.highest);
        EXPECT_EQ(level_progress::open_up_to(4), c.opens) << c.highest;
        EXPECT_EQ(level_progress::highest_open(), c.after) << c.highest;
    }
}

}  // namespace hd::test
