/*
 * Checks what a completed level, the skip reward and the double-coins reward do to the level to
 * load, the saved level, the coins and the panels. Each case loads the fixture scene first and
 * only then sets the saved values and static fields, because start puts levelToLoad back to its
 * own argument. The rewards are called directly on the game manager, except in the last test,
 * where the advert manager pays.
 */
#include "ads/ads_manager.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "game/gameplay/game_scene.h"
#include "save/prefab_data.h"

namespace hd::test {

// What a completion pays and opens, from the level played, the saved highest level and
// whether the ending cutscene raised Complete; then what the replay button starts.
TEST_F(GameScene, CompletionAdvancesTheChainAndOpensTheNextLevelOnlyFromTheHighest) {
    struct Case {
        const char* what;
        int level, saved;
        bool complete;
        int level_after, saved_after, replay;
    };
    // Playing 3 with 3 saved moves both to 4, while playing 1 with 6 saved moves on to 2 and
    // leaves 6. Level 14 still leads to 15, but 17 stays put. Without Complete neither value
    // moves, though the coins are still paid.
    const Case cases[] = {
        {"highest open level", 3, 3, true, 4, 4, 3},         {"an older level", 1, 6, true, 2, 6, 1},
        {"the last of the chain", 14, 14, true, 15, 15, 14}, {"past the chain", 17, 17, true, 17, 17, 17},
        {"without Complete raised", 2, 2, false, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager& gm = start(0);
        Prefab_Data::Level_Set(c.saved);
        Prefab_Data::Coin_Set(40);
        MenuScript::levelToLoad = c.level;
        // The controller has already started with level 0, so its own copy of the level is set
        // along with the static one.
        gm.Level_Num = c.level;
        GameManager::Complete = c.complete;

        gm.CompleteDelay();
        EXPECT_EQ(MenuScript::levelToLoad, c.level_after);
        EXPECT_EQ(gm.Level_Num, c.level_after);
        EXPECT_EQ(Prefab_Data::Level_Get(), c.saved_after);
        EXPECT_EQ(Prefab_Data::Get_Coin(), 140) << "every completion pays 100";
        // The flag is static and outlives the scene; left raised, it would count for the next
        // completion too.
        EXPECT_FALSE(GameManager::Complete);
        EXPECT_TRUE(active("/Canvas/BeforeComplete"));
        EXPECT_EQ(find("/Canvas/Complete/Coins")->get_component<Text>()->text, "140");
        EXPECT_EQ(find("/Canvas/Complete/Reward")->get_component<Text>()->text, "100");

        // The replay is not simply one level back: after an advance 4 returns to 3, but 17 and the
        // case without Complete must stay where they are.
        gm.RestartComplete_Function();
        EXPECT_EQ(MenuScript::levelToLoad, c.replay) << "the replay starts the level just played";
        frames(1);
    }
}

TEST_F(GameScene, TheSkipRewardOpensOneMoreLevelBelowFifteenOnly) {
    struct Case {
        int level, saved;
        int level_after, saved_after;
        bool loads;
    };
    // The saved level decides, not the one being played: both cases play level 2, and only the one
    // with 15 saved is refused, with no loading panel.
    for (Case c : {Case{2, 9, 3, 10, true}, Case{2, 15, 2, 15, false}}) {
        GameManager& gm = start(0);
        Prefab_Data::Level_Set(c.saved);
        MenuScript::levelToLoad = c.level;
        gm.rewardSkipLevel();
        EXPECT_EQ(MenuScript::levelToLoad, c.level_after);
        EXPECT_EQ(Prefab_Data::Level_Get(), c.saved_after);
        EXPECT_EQ(active("/Canvas/Loading"), c.loads);
    }
}

TEST_F(GameScene, DoubleCoinsAddToTheBalanceAndSpareTheNextLevelAdvert) {
    GameManager& gm = start(0);
    Prefab_Data::Coin_Set(140);
    gm.No_Thanks();
    gm.Get_Coins(100);
    EXPECT_EQ(Prefab_Data::Get_Coin(), 240);
    EXPECT_TRUE(active("/Canvas/Complete"));
    EXPECT_FALSE(active("/Canvas/BeforeComplete"));
    // Coins shows the new balance, 140 + 100 = 240, and Reward only the amount just added.
    EXPECT_EQ(find("/Canvas/Pause/Coins")->get_component<Text>()->text, "240");
    EXPECT_EQ(find("/Canvas/Pause/Reward")->get_component<Text>()->text, "100");
}

// A watched advert pays through the advert manager. With the complete panel gone the second
// double-coins offer still pays, and the failure reads as the operation that failed.
TEST_F(GameScene, AWatchedDoubleCoinsAdvertPaysAlsoWhenThePanelsCannotSwap) {
    GameManager& gm = start(0);
    Ads_Manager& ads = *engine->create_object("AdsManager")->add_component<Ads_Manager>();
    // Emptying the reference makes the panel swap fail, while the 100 coins must still arrive.
    gm.ui_setting.Complete_Panel = {};
    Prefab_Data::Coin_Set(140);
    LogCapture log;
    ads.videoCondition = VideoCondition::Double_Coins2;
    ads.Get_Reward();
    EXPECT_EQ(Prefab_Data::Get_Coin(), 240);
    EXPECT_TRUE(log.contains("GameManager.No_Thanks: ui_setting.Complete_Panel is not set or no longer exists"));
    // The request is cleared even though the swap failed, so it does not stay set after its
    // payout.
    EXPECT_EQ(ads.videoCondition, VideoCondition::None);
}

}  // namespace hd::test
