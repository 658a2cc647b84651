#pragma once
// Keeps what hangs below it (the camera, the arm, what the hand holds) at its own shape while
// the player's body is squashed: a crouch scales the body down, and the view drops with it,
// but the arm in view is not flattened.
#include "engine/component.h"

namespace hd {

class CounterScale : public Component {
public:
    void Update() override;
    static void describe(Describe<CounterScale>& d);
};

}  // namespace hd
