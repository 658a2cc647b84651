// Randomised advert sequences over the real scenes, with a fixed seed: taps on every reward
// button, scene changes, pauses, early closes, and the network's fill, latency and failures drawn
// at random. A coin ledger is checked after every step: coins change only when a watched advert
// pays, each watched advert pays once what was asked for when it was shown, and only once the
// game runs again behind it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "app/driver.h"
#include "common/advert_hooks.h"
#include "common/game_statics.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "menu/menu_script.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/consent_sdk/consent_sdk.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

using adsdk::AdFormat;
using adsdk::AdService;

struct Payout {
    VideoCondition kind;
    int coins;
    bool paid;
    bool behind_advert;  // an advert was still in front when it paid
};

class AdvertsOverTheRealScenes : public ::testing::Test {
protected:
    void SetUp() override {
        device().reset();
        device().set_headless(true);
        device().force_reachability(Reachability::ViaLocalAreaNetwork);
        AdService::get().reset();
        AdService::get().settings.cap_seconds = 0;
        AdService::get().settings.rewarded_seconds = 2;
        consent::ConsentService::get().settings.required = false;
        EngineConfig c;
        c.headless = true;
        c.assets_dir = HOMEDAY_SOURCE_ASSETS;
        c.data_dir = folder.path();
        engine = std::make_unique<Engine>(c);
        Driver::Settings s;
        s.data_dir = folder.path();
        s.out = &out;
        s.err = &out;
        driver = std::make_unique<Driver>(*engine, s);
        // Every payer reports what it paid into the ledger.
        saved = AdvertHooks::rewards;
        for (auto& [kind, payer] : AdvertHooks::rewards) {
            payer.pay = [this, kind = kind, inner = payer.pay] {
                const int before = Prefab_Data::Get_Coin();
                const bool paid = inner && inner();
                payouts.push_back(
                    {kind, Prefab_Data::Get_Coin() - before, paid, AdService::get().showing() != nullptr});
                return paid;
            };
        }
    }
    void TearDown() override {
        AdvertHooks::rewards = saved;
        driver.reset();
        engine.reset();
        AdService::get().reset();
        device().reset();
    }
    void play(const std::string& lines) {
        out.str("");
        ASSERT_EQ(driver->run(lines, "sequence.hds"), 0) << lines << "\n" << out.str();
    }
    void wait(double s) { play("wait " + std::to_string(s) + "\n"); }

    // What a store offer pays, by its watch counters; the other kinds pay no coins but the
    // daily gift, whose day decides.
    int expected_coins(VideoCondition k) {
        switch (k) {
            case VideoCondition::Coins_100: return 100;
            case VideoCondition::Coins_200: return (c1_ = (c1_ + 1) % 2) == 0 ? 200 : 0;
            case VideoCondition::Coins_300: return (c2_ = (c2_ + 1) % 3) == 0 ? 500 : 0;
            case VideoCondition::Double_Coins: return 100;
            default: return 0;
        }
    }

    // Every payout since the last check was earned, not paid before, in full, once the game ran.
    void check_ledger(const std::string& step) {
        SCOPED_TRACE(step);
        for (size_t i = checked_; i < payouts.size(); ++i) {
            const Payout& p = payouts[i];
            auto owed = earned_.find(p.kind);
            ASSERT_TRUE(owed != earned_.end() && owed->second > 0) << "unearned or double payout of " << int(p.kind);
            --owed->second;
            EXPECT_TRUE(p.paid) << "reward " << int(p.kind) << " found nobody to pay it";
            EXPECT_FALSE(p.behind_advert) << "reward " << int(p.kind) << " paid while an advert was in front";
            if (p.kind == VideoCondition::Claim_Daily_Reward) EXPECT_GE(p.coins, 0);
            else EXPECT_EQ(p.coins, expected_coins(p.kind)) << "reward " << int(p.kind);
            ledger_ += p.coins;
        }
        checked_ = payouts.size();
        ASSERT_EQ(Prefab_Data::Get_Coin(), ledger_) << "coins changed outside a payout";
    }

    TempFolder folder{"advert-sequences"};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Driver> driver;
    std::ostringstream out;
    std::map<VideoCondition, AdvertHooks::Payer> saved;
    std::vector<Payout> payouts;
    std::map<VideoCondition, int> earned_;
    size_t checked_ = 0;
    int ledger_ = 0, c1_ = 0, c2_ = 0;
};

TEST_F(AdvertsOverTheRealScenes, EveryWatchedAdvertPaysWhatWasAskedForOnceAndNothingElsePays) {
    std::mt19937 rng(2027);
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    play(
        "set prefs GamePlay_Demo 3\nstart Splash\nuntil SplashScr.Skipe_Btn.active == true\n"
        "tap /Splash_UI/Skip_Btn\nuntil scene Menu within 11\nframes 2\n");
    ledger_ = Prefab_Data::Get_Coin();
    const std::vector<std::string> menu_buttons = {"MenuScript.Coins_100",  "MenuScript.Coins_200",
                                                   "MenuScript.Coins_300",  "MenuScript.skipLevel",
                                                   "MenuScript.Ads_Family", "DailyRewardSystem.Ads_Day"};
    const std::vector<std::string> level_buttons = {"GameManager.Ads_Respwan", "GameManager.Double_Coins"};
    AdService& ads = AdService::get();
    bool in_level = false, paused = false;
    VideoCondition shown_kind = VideoCondition::None;
    double since_earned = 10;
    // A moment before the player's next move: often a few frames, else most of a second.
    auto linger = [&] {
        const double s = pick(2) == 0 ? (1 + pick(5)) / 60.0 : std::uniform_real_distribution<double>(0.1, 0.8)(rng);
        wait(s);
        since_earned += s;
    };
    // A reward button; a rewarded advert it brings up pays what that button asked for.
    auto tap_reward = [&] {
        const std::string op = in_level ? level_buttons[pick(2)] : menu_buttons[pick(6)];
        play("call " + op + "\n");
        if (const auto* now = ads.showing(); now && now->format == AdFormat::Rewarded)
            shown_kind = Ads_Manager::Instance->videoCondition;
        return op;
    };
    for (int step = 0; step < 250; ++step) {
        const auto* f = ads.showing();
        const bool rewarded = f && (f->format == AdFormat::Rewarded || f->format == AdFormat::RewardedInterstitial);
        std::string what;
        // With an advert up the player watches it, closes it or lets it play; otherwise anything.
        int roll = f ? (pick(10) < 5 ? 2 : pick(2) == 0 ? 3 : 7) : pick(10);
        if (!f && (roll == 2 || roll == 3)) roll = 7;
        switch (roll) {
            case 0:
            case 1:
            case 8:  // a reward button, when nothing covers it
                if (f) break;
                what = tap_reward();
                break;
            case 2:  // watched to its end
                if (!f) break;
                what = "watch";
                if (rewarded) ++earned_[shown_kind], since_earned = 0;  // earned now, or already
                ads.watch_to_end();
                linger();
                // Often straight on to another offer, before the last one has paid.
                if (pick(3) == 0 && !ads.showing()) what += ", then " + tap_reward();
                break;
            case 3:  // closed early; a rewarded one asks and is given up
                if (!f) break;
                what = "close";
                if (rewarded && f->earned) ++earned_[shown_kind], since_earned = 0;
                ads.close_now();
                linger();
                break;
            case 4: {  // the network changes
                const double fills[] = {0, 0.5, 1, 1}, latencies[] = {0, 0.3, 1};
                ads.settings.fill = fills[pick(4)];
                ads.settings.latency = latencies[pick(3)];
                const int fail = pick(10);
                ads.settings.fail_load = fail == 0;
                ads.settings.fail_show = fail == 1;
                what = "network";
                break;
            }
            case 5:  // the scene changes, once nothing is in front and the last reward is paid
                if (f || since_earned < 0.5 || paused) break;
                in_level = pick(2) == 0;
                what = in_level ? "level" : "menu";
                play(in_level ? "start GamePlay\nframes 2\n" : "start Menu\nframes 2\n");
                break;
            case 6:  // a pause in a level, or play again
                if (!in_level || f) break;
                what = paused ? "resume" : "pause";
                play(paused ? "call GameManager.Resume_Function\n" : "call GameManager.Pause_Function\n");
                paused = !paused;
                break;
            default: {  // time passes (7, 9)
                const double s = std::uniform_real_distribution<double>(0.05, 2.5)(rng);
                what = "wait";
                wait(s);
                since_earned += s;
                break;
            }
        }
        check_ledger("step " + std::to_string(step) + ": " + what);
        if (HasFatalFailure()) return;
    }
    // Everything watched is paid once the last advert is gone and the game has run a moment.
    if (const auto* f = ads.showing()) {
        const bool rewarded = f->format == AdFormat::Rewarded || f->format == AdFormat::RewardedInterstitial;
        if (rewarded) ++earned_[shown_kind];
        ads.watch_to_end();
    }
    wait(1);
    check_ledger("the end");
    for (auto& [kind, owed] : earned_) EXPECT_EQ(owed, 0) << "reward " << int(kind) << " earned but not paid";
}

// Every reward button of the menu asks for its advert only online, and what it earns is paid
// once the advert has been watched: nothing offline, nothing for an advert closed early.
TEST_F(AdvertsOverTheRealScenes, EachRewardButtonAsksOnlyOnlineAndPaysOnceWatched) {
    struct Case {
        const char* button;
        const char* before;           // driver lines that bring up its panel's state
        std::function<int()> payout;  // what it pays into, read now
        int paid;                     // its change once watched
    };
    auto prefs_int = [this](const char* key) { return [this, key] { return engine->prefs().get_int(key); }; };
    const Case cases[] = {
        {"DailyRewardSystem.Ads_Day", "", prefs_int("Day"), 1},
        {"MenuScript.Ads_Family", "call MenuScript.FamilySelectedClicked 1\n",
         [] { return MenuScript::Ads_Counter_Family2; }, 1},
        {"MenuScript.skipLevel", "", prefs_int("Level_No"), 1},
        {"MenuScript.Coins_100", "", [] { return Prefab_Data::Get_Coin(); }, 100},
        {"MenuScript.Coins_200", "", [] { return MenuScript::ads_Counter1; }, 1},
        {"MenuScript.Coins_300", "", [] { return MenuScript::ads_Counter2; }, 1},
    };
    play(
        "start Splash\nuntil SplashScr.Skipe_Btn.active == true\ntap /Splash_UI/Skip_Btn\n"
        "until scene Menu within 11\nframes 2\n");
    // Class-level counters: another test of this program may have moved them.
    MenuScript::Ads_Counter_Family2 = MenuScript::ads_Counter1 = MenuScript::ads_Counter2 = 0;
    AdService& ads = AdService::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        play(std::string(c.before) + "wait 1\n");
        const int start = c.payout();
        play("offline\ncall " + std::string(c.button) + "\nwait 0.5\n");
        EXPECT_EQ(ads.showing(), nullptr) << "offline: no advert";
        play("online\ncall " + std::string(c.button) + "\n");
        ASSERT_NE(ads.showing(), nullptr);
        ads.close_now();
        wait(1);
        EXPECT_EQ(c.payout(), start) << "closed early: nothing";
        play("call " + std::string(c.button) + "\n");
        ASSERT_NE(ads.showing(), nullptr);
        ads.watch_to_end();
        wait(0.3);
        EXPECT_EQ(c.payout(), start + c.paid);
        wait(1);
        EXPECT_EQ(c.payout(), start + c.paid) << "paid once";
    }
}

}  // namespace
}  // namespace hd::test
