#pragma once
// On a door leaf's solid box, which turns solid as the swing ends: should the open leaf now
// stand where she stands (beside the doorway, where it swung to), she is moved clear of it on
// her side of it, so she is never boxed in by a door she opened.
#include "engine/component.h"

namespace hd {

class Swing_Clearance : public Component {
public:
    float margin = 0.03f;  // metres of air left between her and the leaf

    void OnEnable() override;
    static void describe(Describe<Swing_Clearance>& d);
};

}  // namespace hd
