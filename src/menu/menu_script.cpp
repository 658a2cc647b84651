#include "menu/menu_script.h"

#include "audio/sound_manger.h"
#include "engine/audio/audio_source.h"
#include "engine/describe.h"
#include "engine/object.h"
#include "engine/scene_manager.h"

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
    using M = MenuScript;
    d.base<Component>();
    d.field("ui", &M::ui).field("family_Textures", &M::family_Textures).field("SoundManger", &M::SoundManger);
    d.field("audiosource", &M::audiosource).field("audiosource_music", &M::audiosource_music);
    // async reads as the scene the pending load brings, null when none.
    d.property("async", [](M& m) { return m.async ? Value::of(m.async->scene) : Value(); },
               [](M&, const Value&) { return false; });
    d.field("appOpenBG", &M::appOpenBG);

    d.static_field("showAppOpen", &showAppOpen).static_field("Instance", &Instance);
    d.static_field("Family", &Family).static_field("Store_Pack_Num", &Store_Pack_Num);
    d.static_field("levelToLoad", &levelToLoad);
    d.static_field("ads_Counter1", &ads_Counter1).static_field("ads_Counter2", &ads_Counter2);
    d.static_field("Ads_Counter_Family2", &Ads_Counter_Family2).static_field("Ads_Counter_Family3", &Ads_Counter_Family3);
}

}  // namespace hd
