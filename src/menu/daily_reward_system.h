#pragma once
// The seven-day reward calendar on the menu's reward panel. The first day can be claimed at
// once; each later one for free 24 hours after the previous claim, or earlier by watching a
// rewarded advert. Progress is saved under "Day" (days claimed) and "LastClaimTime"; the
// calendar never restarts.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "save/claim_time.h"

namespace hd {

class Object;
class Text;

class DailyRewardSystem : public Component {
public:
    static Ref<DailyRewardSystem> instance;  // the live calendar, paid through by the advert reward
    static int Days_Count;                   // days claimed so far = the day claimed next

    std::vector<Ref<Object>> claim_btn;      // free-claim button per day (carries a Button)
    std::vector<Ref<Object>> claimed_btn;    // already-claimed marker per day
    std::vector<Ref<Object>> claimads_btn;   // claim-by-advert button per day
    std::vector<Ref<Object>> claimwait_btn;  // not-yet marker per day
    int maxDays = 7;
    Ref<Text> next_free_txt;  // says when the next free gift comes (optional)

    void Start() override;
    void Update() override;  // keeps the wait on nextFreeTxt current

    void check_reward();
    void Get_Reward(int day);
    void claim_Reward();
    void Ads_Day();
    void After_Ads_Reward();

    // The saved keys.
    static constexpr const char* kDay = "Day";
    static constexpr const char* kLastClaimTime = "LastClaimTime";

    // Pays the daily gift of a watched advert (AdvertHooks); set once, at registration.
    static void listen_to_adverts();

    static void describe(Describe<DailyRewardSystem>& d);

    // What nextFreeTxt says with `days` claimed and `hours` since the last claim.
    static std::string next_free_text(int days, int maxDays, double hours);

private:
    void claimed_now();  // the day counted and the claim time saved
    double hours_since_claim() const;
    bool waiting_ = false;  // the next day is offered only by advert
    ClaimClock::time_point lastClaimTime;
};

}  // namespace hd
