#pragma once
// The menu's full-screen panels and the moves between them: one panel is shown at a time, and a
// move plays the click, shows one panel and hides the one it came from, with the walkthrough's
// step, the banner layout or the interstitial that panel asks for.
#include <vector>

#include "engine/ref.h"

namespace hd {

class CoinStore;
class FamilyPanel;
class MenuAdverts;
class MenuSounds;
class MenuWalkthrough;
class Object;
struct UI;

class MenuPanels {
public:
    MenuPanels(const UI& ui, MenuSounds& sounds, MenuWalkthrough& walkthrough, FamilyPanel& family,
               MenuAdverts& adverts, CoinStore& store)
        : ui_(ui),
          sounds_(sounds),
          walkthrough_(walkthrough),
          family_(family),
          adverts_(adverts),
          store_(store) {}

    // Wired in the scene.
    Ref<Object> save_notice;                  // "progress will not be saved": another copy holds the saves
    std::vector<Ref<Object>> settings_pages;  // the settings panel's pages, in tab order
    std::vector<Ref<Object>> settings_tabs;   // the mark of each page's tab

    void show_main();  // at the menu's start
    // From the main panel by the play button: family, first mode, second mode, levels.
    void family(bool open);
    void first_mode(bool open);
    void second_mode(bool open);  // with an interstitial either way
    void back_from_second_mode();
    void levels(bool open);
    // Over the main panel.
    void settings(bool open);  // opens on the first page
    void settings_page(int page);
    void quit(bool open);
    void exit();
    void rate_us(bool open);
    void store(bool open);
    void daily_reward(bool open);

private:
    void show_settings_page(int page);

    const UI& ui_;
    MenuSounds& sounds_;
    MenuWalkthrough& walkthrough_;
    FamilyPanel& family_;
    MenuAdverts& adverts_;
    CoinStore& store_;
};

}  // namespace hd
