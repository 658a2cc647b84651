#include "animation_system.h"

#include <algorithm>

#include "animation.h"

namespace hd {

void AnimationSystem::add(Animation* a) { players_.push_back(a); }

void AnimationSystem::remove(Animation* a) { std::erase(players_, a); }

void AnimationSystem::sample(double dt) {
    if (!(dt > 0)) return;
    // A snapshot, like every frame pass: players an event switches on wait for the next frame.
    snapshot_.clear();
    for (Animation* a : players_)
        if (a->is_active_and_enabled() && a->is_playing()) snapshot_.emplace_back(a);
    for (auto& r : snapshot_)
        if (Animation* a = r.get(); a && a->is_active_and_enabled())
            a->advance(dt);  // switched off by an earlier event: stands still
    snapshot_.clear();
}

}  // namespace hd
