#pragma once
// The menu scene's controller. Its class-level state lives for the whole process, crosses
// every scene change and is never saved: the gameplay scene and the saved state read and
// write it too.
#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class MenuScript : public Component {
public:
    static bool showAppOpen;         // the app-open advert is still to be tried at menu start
    static Ref<MenuScript> Instance; // the live menu controller
    static int Family;               // the family in view
    static int Store_Pack_Num;       // the store page that counts as the first
    static int levelToLoad;          // 0-based level the next load of "GamePlay" plays
    static int ads_Counter1;         // rewarded-advert watches towards the 200-coin offer
    static int ads_Counter2;         // ... towards the 500-coin offer
    static int Ads_Counter_Family2;  // ... towards unlocking family 1
    static int Ads_Counter_Family3;  // ... towards unlocking family 2

    static void describe(Describe<MenuScript>& d);
};

}  // namespace hd
