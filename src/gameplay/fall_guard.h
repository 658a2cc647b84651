#pragma once
// On the player: should she ever drop below the house's floor (out through a gap nobody saw),
// she is put back on the level's start marker with one log line, rather than falling for ever
// while the clock runs.
#include "engine/component.h"

namespace hd {

class Fall_Guard : public Component {
public:
    float lowest = -3;  // metres; the floor is at 0, the garden a little below it

    void FixedUpdate() override;
    static void describe(Describe<Fall_Guard>& d);
};

}  // namespace hd
