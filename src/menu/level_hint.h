#pragma once
// The walkthrough's hint on the level panel points at the level to play now, the highest open
// one, wherever the list has scrolled it, and names it; it fades out while that level is
// scrolled out of the list's view. Its label's DeviceText gets the wording for each device.
#include "engine/component.h"

namespace hd {

class LevelHint : public Component {
public:
    void Update() override;
    static void describe(Describe<LevelHint>& d);
};

}  // namespace hd
