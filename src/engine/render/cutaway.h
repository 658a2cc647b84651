#pragma once
// Leaves its object and everything under it undrawn while the main camera is inside a box: a
// roof that a camera over the house looks through into the rooms. The box is axis-aligned in
// the world, centred `center` from the object's position.
#include "../component.h"
#include "../math.h"

namespace hd {

class Cutaway : public Component {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    bool hides_from(Vec3 eye) const;

    void Awake() override;
    void OnDestroy() override;
    static void describe(Describe<Cutaway>& d);
};

}  // namespace hd
