#pragma once
// The seven-day reward calendar on the menu's reward panel. The first day can be claimed at
// once; each later one for free 24 hours after the previous claim, or earlier by watching a
// rewarded advert. Progress is saved under "Day" (days claimed) and "LastClaimTime"; the
// calendar never restarts.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "save/claim_time.h"

namespace hd {

class Object;

class DailyRewardSystem : public Component {
public:
    static Ref<DailyRewardSystem> instance;  // the live calendar, paid through by the advert reward
    static int Days_Count;                   // days claimed so far = the day claimed next

    std::vector<Ref<Object>> claim_btn;      // free-claim button per day (carries a Button)
    std::vector<Ref<Object>> claimed_btn;    // already-claimed marker per day
    std::vector<Ref<Object>> claimads_btn;   // claim-by-advert button per day
    std::vector<Ref<Object>> claimwait_btn;  // not-yet marker per day
    int maxDays = 7;

    void Start() override;

    void check_reward();
    void Get_Reward(int day);
    void claim_Reward();
    void Ads_Day();
    void After_Ads_Reward();

    // The saved keys.
    static constexpr const char* kDay = "Day";
    static constexpr const char* kLastClaimTime = "LastClaimTime";

    static void describe(Describe<DailyRewardSystem>& d);

private:
    void claimed_now();  // the day counted and the claim time saved
    ClaimClock::time_point lastClaimTime;
};

}  // namespace hd
