/*
 * Drives the advert service by stepping engine frames: a test creates an advert, hangs callbacks
 * on it, asks for a load and lets time pass until the answer arrives. With the default settings a
 * load is answered between 0.45 and 0.55 seconds, so a wait of 0.6 is enough for one. The service
 * and the device are shared by the whole process, so the fixture resets both before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/ads_sdk/ad_formats.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/device.h"
#include "support/engine_fixture.h"

namespace hd::test {

using namespace adsdk;

class AdsSdkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        svc().reset();
        device().reset();
        // Forced, so that loads do not depend on the network of the machine running the tests.
        device().force_reachability(Reachability::ViaLocalAreaNetwork);
    }
    void TearDown() override {
        svc().reset();
        device().reset();
        EngineTest::TearDown();
    }
    static AdService& svc() { return AdService::get(); }
    // Rounds to the nearest frame at 60 a second: 0.45 gives 27. Plain truncation could lose a
    // frame when the product lands just under a whole number.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
};

TEST_F(AdsSdkTest, EventsAreRaisedOnTheWorkerAndRunOnTheMainThreadAfterTheLatency) {
    bool raised_on_worker = false;
    std::thread::id handled_on;
    auto ad = RewardedAd::Create("unit");
    ad->OnAdLoaded = [&] { handled_on = std::this_thread::get_id(); };
    // Notes where scheduled work runs, while OnAdLoaded above notes where the handler runs; the
    // two must differ.
    svc().after(0, [&] { raised_on_worker = svc().on_worker(); });
    ad->LoadAd({});
    seconds(0.45);
    EXPECT_TRUE(raised_on_worker);
    EXPECT_FALSE(ad->IsLoaded());
    seconds(0.1);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(handled_on, std::this_thread::get_id());
}

TEST_F(AdsSdkTest, NothingReachesAnAdvertOrALoaderThatIsGone) {
    int calls = 0;
    auto ad = InterstitialAd::Create("unit");
    ad->OnAdLoaded = [&] { ++calls; };
    ad->LoadAd({});
    // A static Load has no advert to hang on to yet, so the ticket stands for whoever asked.
    auto owner = std::make_shared<Ticket>();
    AppOpenAd::Load(owner, "unit", ScreenOrientation::LandscapeLeft, {}, [&](auto, auto) { ++calls; });
    // Both go after the request and before any frame, so the answers are still on their way.
    ad.reset();
    owner.reset();
    seconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AdsSdkTest, LoadOutcomesFollowTheSettings) {
    struct Case {
        const char* settings;
        bool online;
        const char* unit;
        std::vector<int> codes;
    };  // -1: filled
    // A fill of 0.5 is not drawn at random: requests miss and fill in turn, starting with a miss.
    const Case cases[] = {
        {"fill=1", true, "u", {-1, -1, -1}},
        {"fill=0", true, "u", {kErrorNoFill, kErrorNoFill}},
        {"fill=0.5", true, "u", {kErrorNoFill, -1, kErrorNoFill, -1}},
        {"fail=load", true, "u", {kErrorInternal}},
        {"fill=1", false, "u", {kErrorNetwork}},
        {"fill=1", true, "", {kErrorInvalidRequest}},
    };
    for (const Case& c : cases) {
        // A new start for each row, or the fail=load of one could still hold in the next.
        svc().reset();
        ASSERT_TRUE(parse_ad_settings(c.settings, svc().settings, nullptr));
        device().force_reachability(c.online ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable);
        std::vector<int> got;
        // Keeps the banners alive until their answers come; one dropped inside the loop would hear
        // nothing.
        std::vector<std::shared_ptr<BannerView>> keep;
        for (size_t i = 0; i < c.codes.size(); ++i) {
            auto b = BannerView::Create(c.unit, AdSize::Banner(), AdPosition::Top);
            b->OnBannerAdLoaded = [&] { got.push_back(-1); };
            b->OnBannerAdLoadFailed = [&](const AdError& e) { got.push_back(e.code); };
            b->LoadAd({});
            keep.push_back(b);
        }
        seconds(0.6);
        EXPECT_EQ(got, c.codes) << c.settings << (c.online ? "" : " offline");
    }
}

TEST_F(AdsSdkTest, ARewardedAdvertPaysOnlyAtItsEndAndOnlyOnce) {
    std::vector<std::string> seen;
    auto ad = RewardedAd::Create("unit");
    ad->OnUserEarnedReward = [&](const Reward&) { seen.push_back("earned"); };
    ad->OnAdClosed = [&] { seen.push_back("closed"); };
    ad->OnAdFailedToShow = [&](const std::string&) { seen.push_back("failed"); };
    ad->LoadAd({});
    seconds(0.6);
    ad->Show();
    ASSERT_NE(svc().showing(), nullptr);
    ad->Show();  // plays once
    // The reward falls due between 14.5 and 15.1 seconds of play. Up to here the only event is the
    // refusal of the second Show, which leaves the running advert alone.
    seconds(14.5);
    EXPECT_EQ(seen, std::vector<std::string>{"failed"});
    seconds(0.6);
    EXPECT_TRUE(svc().showing()->earned);
    svc().watch_to_end();  // already earned: closing pays nothing more
    frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"failed", "earned", "closed"}));

    // Closed early, through the give-up question: closed, never earned.
    seen.clear();
    ad->LoadAd({});
    seconds(0.6);
    ad->Show();
    // Only raises the question; the advert closes once answer_close(true) confirms it.
    svc().request_close();
    EXPECT_TRUE(svc().showing()->asking_to_leave);
    svc().answer_close(true);
    // Well past the full length, so a reward still pending would show up.
    seconds(20);
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
}

TEST_F(AdsSdkTest, SettingsTextIsCheckedWhole) {
    AdSettings s;
    std::string why;
    EXPECT_DOUBLE_EQ(s.cap_seconds, 90);
    EXPECT_TRUE(parse_ad_settings("fill=0.25,latency=2,fail=show,rewarded=5,cap=0", s, &why)) << why;
    EXPECT_DOUBLE_EQ(s.cap_seconds, 0);
    EXPECT_DOUBLE_EQ(s.fill, 0.25);
    EXPECT_DOUBLE_EQ(s.latency, 2);
    EXPECT_TRUE(s.fail_show);
    EXPECT_DOUBLE_EQ(s.rewarded_seconds, 5);
    // One bad pair refuses the whole text: in "fill=1,latency=x" the first pair is fine and the
    // result is still false.
    for (const char* bad : {"fill=2", "latency=-1", "fail=maybe", "speed=3", "fill", "fill=1,latency=x", "cap=-5"}) {
        AdSettings t;
        EXPECT_FALSE(parse_ad_settings(bad, t, &why)) << bad;
        EXPECT_DOUBLE_EQ(t.fill, 1) << "a bad text changes nothing: " << bad;
    }
}

}  // namespace hd::test
