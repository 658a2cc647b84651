#pragma once
// The menu's side of the adverts: whether its start tries the app-open advert, the two banner
// layouts (normal, and the dialog one with the large rectangle), the waiting cover around a
// menu interstitial and the SDK's inspector. Every request is skipped when there is no advert
// manager.
#include "engine/ref.h"

namespace hd {

class Component;
class Object;
struct UI;

class MenuAdverts {
public:
    // `owner` runs the named delayed calls that take the cover down again.
    MenuAdverts(Component& owner, const UI& ui, const Ref<Object>& app_open_backdrop)
        : owner_(owner),
          ui_(ui),
          backdrop_(app_open_backdrop) {}

    void at_scene_start();
    void normal_banners();
    void dialog_banners();
    void show_bottom_left();
    void hide_bottom_left();
    void cover_for_second_interstitial();  // the cover goes with "DisableLoading1"
    void end_cover_and_restore_banners();
    void cover_for_first_interstitial();  // the cover goes with "DisableLoading"
    void end_cover();
    void open_inspector();

private:
    Component& owner_;
    const UI& ui_;
    const Ref<Object>& backdrop_;
};

}  // namespace hd
