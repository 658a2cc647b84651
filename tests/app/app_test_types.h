#pragma once
// A component with the field kinds REFs walk through: a record, a list of records, a vector,
// a colour, a static field, and operations taking a bool and a component.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace hd::test {

struct Limits {
    float low = 0, high = 1;
    std::vector<float> marks;
    static void describe(Describe<Limits>& d);
};

class Gauge : public Component {
public:
    static int made;  // a static field
    Limits limits;
    std::vector<Limits> steps;
    Vec3 aim;
    Color tint;
    bool armed = false;
    Ref<Transform> pointed;
    void Arm(bool on) { armed = on; }
    void Point(Transform* t) { pointed = t; }
    static void describe(Describe<Gauge>& d);
};

void register_app_test_types();

}  // namespace hd::test
