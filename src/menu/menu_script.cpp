#include "menu/menu_script.h"

#include "engine/describe.h"

namespace hd {

bool MenuScript::showAppOpen = true;
Ref<MenuScript> MenuScript::Instance;
int MenuScript::Family = 0;
int MenuScript::Store_Pack_Num = 0;
int MenuScript::levelToLoad = 0;
int MenuScript::ads_Counter1 = 0;
int MenuScript::ads_Counter2 = 0;
int MenuScript::Ads_Counter_Family2 = 0;
int MenuScript::Ads_Counter_Family3 = 0;

void MenuScript::describe(Describe<MenuScript>& d) {
    d.base<Component>();
    d.static_field("showAppOpen", &showAppOpen).static_field("Instance", &Instance);
    d.static_field("Family", &Family).static_field("Store_Pack_Num", &Store_Pack_Num);
    d.static_field("levelToLoad", &levelToLoad);
    d.static_field("ads_Counter1", &ads_Counter1).static_field("ads_Counter2", &ads_Counter2);
    d.static_field("Ads_Counter_Family2", &Ads_Counter_Family2).static_field("Ads_Counter_Family3", &Ads_Counter_Family3);
}

}  // namespace hd
