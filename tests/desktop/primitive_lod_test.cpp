/*
 * Checks how round primitives lose segments as they get smaller on screen. One test holds the
 * segment count to an error of half a pixel, computed here independently; the other checks the
 * meshes handed out for a given radius in pixels. Meshes are compared by address, which shows both
 * reuse and the fallback to the full mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/primitive_lod.h"

namespace hd::desktop {
namespace {

// The largest gap between a circle and its polygon, at the middle of a side. Six segments at
// radius 3.6 give 3.6 × (1 - cos 30°) = 0.48 pixels.
float outline_error(float radius_px, int segments) { return radius_px * (1 - std::cos(kPi / float(segments))); }

TEST(PrimitiveLod, FewestSegmentsWithinHalfAPixel) {
    struct Case {
        float radius_px;
        int segments;
    };
    // Radius 14 is off by 0.48 with 12 segments, but 15 by 0.51, so it moves up to 16.
    for (Case c : {Case{0, 6}, Case{3.6f, 6}, Case{6, 8}, Case{14, 12}, Case{15, 16}, Case{300, 16}}) {
        SCOPED_TRACE(c.radius_px);
        EXPECT_EQ(lod_segments(c.radius_px), c.segments);
    }
    const int levels[] = {6, 8, 12, 16};
    for (float r = 0; r < 40; r += 0.1f) {
        const int n = lod_segments(r);
        // 16 is the finest level, so above it the error may exceed half a pixel.
        if (n < 16) { EXPECT_LE(outline_error(r, n), 0.5f) << r; }
        for (int fewer : levels) {
            if (fewer < n) { EXPECT_GT(outline_error(r, fewer), 0.5f) << r << " could use " << fewer; }
        }
    }
}

TEST(PrimitiveLod, SmallRoundsGetFewerTrianglesOfTheSameSize) {
    PrimitiveLod lod;
    for (Primitive p : {Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder, Primitive::Frustum}) {
        const Mesh& full = primitive_mesh(p);
        EXPECT_EQ(&lod.mesh(p, 100), &full);
        const Mesh& small = lod.mesh(p, 1);
        EXPECT_LT(small.indices.size() * 2, full.indices.size());
        EXPECT_EQ(&lod.mesh(p, 1.5f), &small);  // made once
        float r_full = 0, r_small = 0;
        for (auto& v : full.vertices) r_full = std::max(r_full, v.position.length());
        for (auto& v : small.vertices) r_small = std::max(r_small, v.position.length());
        // Fewer segments must not shrink the shape, or it would change size when the level
        // switches.
        EXPECT_NEAR(r_small, r_full, 1e-4f);
    }
    // Corners and flat faces have nothing to spare.
    EXPECT_EQ(&lod.mesh(Primitive::Box, 1), &primitive_mesh(Primitive::Box));
    EXPECT_EQ(&lod.mesh(Primitive::Plane, 1), &primitive_mesh(Primitive::Plane));
    EXPECT_EQ(&lod.mesh(Primitive::Quad, 1), &primitive_mesh(Primitive::Quad));
}

}  // namespace
}  // namespace hd::desktop
