#pragma once
// Samples the animation players and fires their events, once per frame at scaled time.
#include <vector>

#include "engine/ref.h"

namespace hd {

class Animation;
class AssetLibrary;

class AnimationSystem {
public:
    // The animation step of the frame: every player active and enabled when it begins moves on
    // by dt (the scaled frame time; at 0 nothing moves and no event fires).
    void sample(double dt);

    // Players sign themselves in and out as they are made and destroyed.
    void add(Animation* a);
    void remove(Animation* a);
    size_t player_count() const { return players_.size(); }

private:
    std::vector<Animation*> players_;
    std::vector<Ref<Animation>> snapshot_;
};

// Lets the asset library load clips by name from assets/anim/NAME.json (clip_loader.cpp).
void add_animation_loaders(AssetLibrary& lib);

}  // namespace hd
