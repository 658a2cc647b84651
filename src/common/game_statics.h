#pragma once
// The class-level state that more than one game folder reads, in one header, so a folder can
// reach it without knowing the class that owns it. An owner takes its part as a base, and the
// game names the state after the owner as before (MenuScript::levelToLoad); a folder below the
// owner names the part (MenuState::Family).
#include <functional>

namespace hd {

// The menu's state: it lives for the whole process, crosses every scene change and is never
// saved. The gameplay scene and the saved state read and write it too.
struct MenuState {
    static inline bool showAppOpen = true;      // the app-open advert is still to be tried at menu start
    static inline int Family = 0;               // the family in view
    static inline int Store_Pack_Num = 0;       // the store page that counts as the first
    static inline int levelToLoad = 0;          // 0-based level the next load of "GamePlay" plays
    static inline int ads_Counter1 = 0;         // rewarded-advert watches towards the 200-coin offer
    static inline int ads_Counter2 = 0;         // ... towards the 500-coin offer
    static inline int Ads_Counter_Family2 = 0;  // ... towards unlocking family 1
    static inline int Ads_Counter_Family3 = 0;  // ... towards unlocking family 2
};

// The week's story: once the chain's last level is done, the splash it leads to types the
// closing page before the menu. Lives for the process, never saved.
struct StoryState {
    static inline bool closingPage = false;
};

// What the player's controller tells the level's tutorial. The gameplay scene's controller
// listens (set when its types are registered); unset, nobody is told.
struct PlayerReports {
    static inline std::function<void()> walked;             // moved on the ground or sideways
    static inline std::function<void()> looked_vertically;  // the first look up or down counts
};

}  // namespace hd
