#pragma once
// Round primitives small on the screen are drawn with fewer segments: the software rasteriser
// pays for every triangle, and a sphere a few pixels across looks the same with a fifth of them.
#include <map>
#include <memory>

#include "engine/render/mesh.h"

namespace hd::desktop {

// The fewest segments (of 6, 8, 12 and the full 16) whose outline strays at most half a pixel
// from the true circle of `radius_px` pixels.
int lod_segments(float radius_px);

class PrimitiveLod {
public:
    // The mesh of `p` for a bounding sphere `radius_px` pixels across the screen; boxes and
    // planes and quads have no rounds and come back whole.
    const Mesh& mesh(Primitive p, float radius_px);

private:
    std::map<std::pair<Primitive, int>, std::unique_ptr<Mesh>> meshes_;
};

}  // namespace hd::desktop
