#pragma once
// Which reward the next earned rewarded advert pays. The numbers are fixed: callers and saved
// wiring refer to them.
#include <cstdint>

namespace hd {

enum class VideoCondition : std::int32_t {
    None = 0,
    Coins_100 = 1,
    Coins_200 = 2,
    Coins_300 = 3,
    Unlock_5_Levels = 4,  // set by nobody, pays nothing
    Free_Gift = 5,        // set by nobody, pays nothing
    skip_Level = 6,
    Double_Coins = 7,
    Double_Coins2 = 8,
    skip_Level_Menu = 9,
    Respwan = 10,
    Claim_Daily_Reward = 11,
    Family = 12,
};

}  // namespace hd
