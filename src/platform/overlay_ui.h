#pragma once
// Building blocks of the platform layer's own screens (the house adverts, the consent form):
// UI objects made by code on a canvas above the game's own, in the game's colours.
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/ui/graphic.h"

namespace hd {
class Object;
}

namespace hd::overlay {

extern const Color kPaper, kInk, kCream, kBerry, kLeaf, kShade;

struct Place {
    Vec2 anchor_min{0.5f, 0.5f}, anchor_max{0.5f, 0.5f}, pivot{0.5f, 0.5f}, pos{}, size{100, 100};
};
inline Place fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

// A persistent root with an overlay canvas drawn above every scene's UI.
Object* canvas_root(const std::string& name, int sort_order);
Object* make(Object* parent, const std::string& name, const Place& p);
// Lays `o`'s children out clear of the banners shown, as a block of `block` reference pixels
// kept as near the middle as they allow (shrunk when there is too little room); with `whole`,
// `o` itself (its shade) still covers the whole of its parent. Returns `o`.
Object* keep_clear(Object* o, Vec2 block, bool whole = false);
Image* image(Object* o, Color c, std::string picture = "", bool raycast = false);
Text* text(Object* o, const std::string& s, int size, Color c, TextAlignment a = TextAlignment::MiddleCenter);
// A coloured button with a label; `click` runs on a press released over it.
Object* button(Object* parent, const std::string& name, const Place& p, const std::string& label, Color c,
               std::function<void()> click);

}  // namespace hd::overlay
