/*
 * Sets the local scale to the reciprocal of the parent's world scale on each update, cancelling
 * the parent's stretching or squashing.
 */
#include "player/counter_scale.h"

#include "engine/describe.h"
#include "engine/transform.h"

namespace hd {

void CounterScale::Update() {
    Transform* up = transform()->parent();
    if (!up) return;
    const Vec3 s = up->lossy_scale();
    // A parent scale of 0.5 gives 2; a zero axis gives 1 instead of a division by zero.
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 1.0f; };
    transform()->set_local_scale({inv(s.x), inv(s.y), inv(s.z)});
}

void CounterScale::describe(Describe<CounterScale>& d) { d.base<Component>(); }

}  // namespace hd
