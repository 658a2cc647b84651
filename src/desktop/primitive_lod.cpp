#include "primitive_lod.h"

#include <cmath>

namespace hd::desktop {

namespace {
constexpr int kFull = 16;  // what primitive_mesh() builds
constexpr float kMaxErrorPx = 0.5f;
}  // namespace

int lod_segments(float radius_px) {
    // A polygon of n sides inside a circle of radius r falls short of it by r (1 - cos(pi / n)).
    for (int n : {6, 8, 12})
        if (radius_px * (1 - std::cos(kPi / float(n))) <= kMaxErrorPx) return n;
    return kFull;
}

const Mesh& PrimitiveLod::mesh(Primitive p, float radius_px) {
    if (p == Primitive::Box || p == Primitive::Plane || p == Primitive::Quad) return primitive_mesh(p);
    const int n = lod_segments(radius_px);
    if (n >= kFull) return primitive_mesh(p);
    auto& m = meshes_[{p, n}];
    if (!m) m = make_primitive(p, n);
    return *m;
}

}  // namespace hd::desktop
