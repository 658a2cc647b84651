/*
 * Tests whether an eye point is inside a box that follows its object, and joins the render world
 * from Awake until OnDestroy.
 */
#include "cutaway.h"

#include <cmath>

#include "../describe.h"
#include "../engine.h"
#include "render_world.h"

namespace hd {

bool Cutaway::hides_from(Vec3 eye) const {
    // Only the position moves the box; the object's rotation and scale leave it alone.
    const Vec3 c = transform()->position() + center;
    // Faces count as inside: with c.x = 10 and size.x = 4, eye.x from 8 to 12 passes.
    return std::fabs(eye.x - c.x) <= size.x * 0.5f && std::fabs(eye.y - c.y) <= size.y * 0.5f &&
           std::fabs(eye.z - c.z) <= size.z * 0.5f;
}

void Cutaway::Awake() { Engine::get().render().add(this); }
void Cutaway::OnDestroy() { Engine::get().render().remove(this); }

void Cutaway::describe(Describe<Cutaway>& d) {
    d.base<Component>();
    d.field("center", &Cutaway::center).field("size", &Cutaway::size);
}

}  // namespace hd
