#pragma once
// The level panel: the open levels with the highest marked as the current one, the advert lock
// of the next level, and choosing a level, which loads the play scene behind the loading
// screen. Where the player stands is save/level_progress.h's; this is what the panel shows.
#include <memory>

namespace hd {

class AsyncLoad;
class Component;
class MenuAdverts;
class MenuSounds;
class MenuWalkthrough;
class Object;
class ScrollRect;
struct UI;

class LevelSelect {
public:
    // `owner` runs the named delayed call "StartGamePlay"; `load` is its pending load.
    LevelSelect(Component& owner, const UI& ui, std::shared_ptr<AsyncLoad>& load, MenuSounds& sounds,
                MenuWalkthrough& walkthrough, MenuAdverts& adverts)
        : owner_(owner),
          ui_(ui),
          load_(load),
          sounds_(sounds),
          walkthrough_(walkthrough),
          adverts_(adverts) {}

    void open_unlocked();  // opens and marks up to the highest open level, scrolled to it
    // Only the next level's lock cover takes taps, and only its advert badge shows.
    void offer_by_advert(int highest);
    void choose(int level);
    void start_play();  // lets the held-back load activate
    void ask_for_skip();
    void skip_paid();

    // The level to play now: the highest open one, or the last button when the saved level
    // stands past it; -1 while the panel has no buttons.
    int current() const;
    Object* button(int level) const;  // null when the panel has none there
    ScrollRect* list() const;         // the scrolling list of buttons, when wired

private:
    void open_level(int i, bool current);

    Component& owner_;
    const UI& ui_;
    std::shared_ptr<AsyncLoad>& load_;
    MenuSounds& sounds_;
    MenuWalkthrough& walkthrough_;
    MenuAdverts& adverts_;
};

}  // namespace hd
