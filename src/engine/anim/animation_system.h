#pragma once
// Samples the animation players and fires their events, once per frame at scaled time.

namespace hd {

class AnimationSystem {
public:
    void sample(double dt);
};

}  // namespace hd
