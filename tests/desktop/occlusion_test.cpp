/*
 * Checks the occlusion grid's promise that it may call a hidden box visible, but must not call a
 * visible one hidden. The tests feed wall polygons to the grid, with the eye at the origin looking
 * along +z, then ask about boxes, single cells or the open rectangles. Box queries first turn
 * eight corners into screen bounds and then test those bounds against the grid. A separate ray
 * test, which shares no code with the grid, judges the answers in the randomised test. Polygons
 * add up within a grid, so a test that needs an empty one has to reset it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "desktop/occlusion.h"

namespace hd::desktop {
namespace {

// A 90° view (tangents of 1) over a 32 × 18 grid.
class OcclusionTest : public ::testing::Test {
protected:
    // Screen positions are x/z and y/z, from -1 to 1 both ways, so a cell is 2/32 = 1/16 wide and
    // 2/18 = 1/9 high. The randomised test also calls this by hand to empty the grid between
    // walls.
    void SetUp() override { grid.reset(32, 18, 1, 1, 0.1f); }

    // The three low bits of k pick lo or hi for x, y and z: k = 5 gives hi.x, lo.y, hi.z. The
    // result of bounds() goes out through seen, because the returned rectangle means nothing when
    // it is false.
    ScreenBounds box_bounds(Vec3 lo, Vec3 hi, bool* seen = nullptr) {
        Vec3 c[8];
        for (int k = 0; k < 8; ++k) c[k] = {k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
        ScreenBounds b{};
        const bool ok = grid.bounds(c, 8, b);
        if (seen) *seen = ok;
        return b;
    }
    // A box without usable bounds counts as visible, the answer that can't make something vanish
    // wrongly.
    bool hidden(Vec3 lo, Vec3 hi) {
        bool seen = false;
        ScreenBounds b = box_bounds(lo, hi, &seen);
        return seen && grid.hidden(b);
    }

    OcclusionGrid grid;
};

using Quad = std::array<Vec3, 4>;

// Whether the ray from the eye through p meets the quad nearer than p.
bool quad_in_front(const Quad& q, Vec3 p) {
    // The normal needs no unit length: only a ratio of two dot products and the signs of others
    // are used.
    Vec3 n = cross(q[1] - q[0], q[2] - q[0]);
    float np = dot(n, p);
    // The ray runs along the plane, or nearly so, and the division below would blow up.
    if (std::fabs(np) < 1e-9f) return false;
    float t = dot(n, q[0]) / np;  // the hit is t * p
    // At t <= 0 the plane is met behind the eye, at t >= 1 no nearer than p. For a wall at z = 5
    // and p at z = 8, t is 5/8 and the wall is in front.
    if (t <= 0 || t >= 1) return false;
    Vec3 h = p * t;
    float side = 0;
    for (int i = 0; i < 4; ++i) {
        // The hit lies inside a convex quad when it is on the same side of all four edges. The
        // first non-zero sign sets that side, so either winding works, and a hit exactly on an
        // edge counts as inside.
        float s = dot(cross(q[(i + 1) % 4] - q[i], h - q[i]), n);
        if (side == 0) side = s;
        else if (s * side < 0) return false;
    }
    return true;
}

TEST_F(OcclusionTest, AWallHidesWhatIsWhollyBehindIt) {
    const Quad wall = {Vec3{-2, -2, 5}, Vec3{2, -2, 5}, Vec3{2, 2, 5}, Vec3{-2, 2, 5}};
    grid.add_polygon(wall.data(), 4);
    struct Case {
        const char* what;
        Vec3 lo, hi;
        bool hidden;
    };
    // The wall spans -0.4 to 0.4 on screen (2/5). The box reaching past the edge gets to 4/8 = 0.5
    // and so shows. The box at 5.001 is strictly behind the wall, yet it is expected to stay
    // visible: so small a gap is not enough for the grid to hide it.
    const Case cases[] = {
        {"behind the middle", {-0.5f, -0.5f, 8}, {0.5f, 0.5f, 9}, true},
        {"in front", {-0.5f, -0.5f, 3}, {0.5f, 0.5f, 4}, false},
        {"behind, reaching past the edge", {1.5f, -0.5f, 8}, {4, 0.5f, 9}, false},
        {"touching it from behind", {-0.5f, -0.5f, 5.001f}, {0.5f, 0.5f, 6}, false},
        {"through it", {-0.5f, -0.5f, 4}, {0.5f, 0.5f, 6}, false},
        {"around the eye", {-1, -1, -1}, {1, 1, 9}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(hidden(c.lo, c.hi), c.hidden) << c.what;
}

TEST_F(OcclusionTest, CellsOnlyPartlyCoveredStayOpen) {
    // A quad whose edges fall inside cells: those cells are not covered.
    const Vec3 q[4] = {{-0.33f, -0.31f, 1}, {0.37f, -0.31f, 1}, {0.37f, 0.29f, 1}, {-0.33f, 0.29f, 1}};
    grid.add_polygon(q, 4);
    for (int j = 0; j < grid.rows(); ++j)
        for (int i = 0; i < grid.cols(); ++i) {
            // The cell's edges on screen; at depth 1 the quad's coordinates are screen positions
            // already. Column 10 starts at -0.375, left of the quad's -0.33, and stays open;
            // column 11 starts at -0.3125 and is covered.
            const float x0 = float(i) / 16 - 1, x1 = float(i + 1) / 16 - 1, y0 = float(j) / 9 - 1,
                        y1 = float(j + 1) / 9 - 1;
            const bool inside = x0 >= -0.33f && x1 <= 0.37f && y0 >= -0.31f && y1 <= 0.29f;
            EXPECT_EQ(grid.covered(i, j), inside) << i << ", " << j;
        }
}

TEST_F(OcclusionTest, EdgeOnAndTinyFacesCoverNothing) {
    // The first quad lies in the plane x = 0, which passes through the eye, so it has no area on
    // screen. The second is 0.01/5 = 0.002 wide there, far less than a cell's 0.0625.
    const Vec3 edge_on[4] = {{0, -1, 2}, {0, -1, 8}, {0, 1, 8}, {0, 1, 2}};
    const Vec3 tiny[4] = {{0, 0, 5}, {0.01f, 0, 5}, {0.01f, 0.01f, 5}, {0, 0.01f, 5}};
    grid.add_polygon(edge_on, 4);
    grid.add_polygon(tiny, 4);
    std::vector<ScreenRect> open;
    grid.open_rects(open);
    ASSERT_EQ(open.size(), 1u);  // rows alike merge: the whole view
    EXPECT_FLOAT_EQ(open[0].x0, -1);
    EXPECT_FLOAT_EQ(open[0].y0, -1);
    EXPECT_FLOAT_EQ(open[0].x1, 1);
    EXPECT_FLOAT_EQ(open[0].y1, 1);
}

// Walls of every kind against many boxes around them: whatever the grid calls hidden has no
// point in the view that a ray reaches before the wall.
TEST_F(OcclusionTest, NothingThatShowsIsCalledHidden) {
    struct Wall {
        const char* what;
        Quad q;
    };
    // The last wall runs from z = -2 to z = 9, so part of it has no projection and has to be cut
    // off before it is drawn into the grid.
    const Wall walls[] = {
        {"facing the eye", {Vec3{-3, -2, 6}, Vec3{3, -2, 6}, Vec3{3, 2, 6}, Vec3{-3, 2, 6}}},
        {"slanting away", {Vec3{-4, -2, 2}, Vec3{4, -2, 12}, Vec3{4, 2, 12}, Vec3{-4, 2, 2}}},
        {"a floor below", {Vec3{-6, -1, 0.5f}, Vec3{6, -1, 0.5f}, Vec3{6, -1, 20}, Vec3{-6, -1, 20}}},
        {"from behind the eye", {Vec3{-3, -3, -2}, Vec3{3, -3, -2}, Vec3{3, 3, 9}, Vec3{-3, 3, 9}}},
    };
    // The fixed seed keeps the sequence of random numbers the same, so a failing box can be found
    // again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-5, 5), depth(1, 18), size(0.05f, 1.5f);
    for (const Wall& w : walls) {
        SetUp();
        grid.add_polygon(w.q.data(), 4);
        int hidden_count = 0;
        for (int n = 0; n < 3000; ++n) {
            const Vec3 lo{pos(rng), pos(rng) * 0.6f, depth(rng)};
            const Vec3 hi = lo + Vec3{size(rng), size(rng), size(rng)};
            if (!hidden(lo, hi)) continue;
            ++hidden_count;
            // Samples 5 × 5 × 5 points spread evenly through the box, with its corners and faces
            // among them.
            for (int a = 0; a <= 4; ++a)
                for (int b = 0; b <= 4; ++b)
                    for (int c = 0; c <= 4; ++c) {
                        const Vec3 p{lo.x + (hi.x - lo.x) * float(a) / 4, lo.y + (hi.y - lo.y) * float(b) / 4,
                                     lo.z + (hi.z - lo.z) * float(c) / 4};
                        if (std::fabs(p.x) > p.z || std::fabs(p.y) > p.z) continue;  // outside the view
                        ASSERT_TRUE(quad_in_front(w.q, p)) << w.what << ": hidden box " << lo.x << " " << lo.y << " "
                                                           << lo.z << " shows at " << p.x << " " << p.y << " " << p.z;
                    }
        }
        // Without this, a grid that never hid anything would pass the loop above.
        EXPECT_GT(hidden_count, 30) << w.what;  // the wall does hide things
    }
}

TEST_F(OcclusionTest, OpenRectanglesAreTheCellsNoFaceCovers) {
    const Vec3 q[4] = {{-2, -1, 4}, {2, -1, 4}, {2, 3, 4}, {-2, 3, 4}};
    grid.add_polygon(q, 4);
    std::vector<ScreenRect> open;
    grid.open_rects(open);
    int open_cells = 0;
    for (int j = 0; j < grid.rows(); ++j)
        for (int i = 0; i < grid.cols(); ++i) {
            // Cell centres stay clear of the rectangles' borders, so the strict comparisons don't
            // depend on rounding.
            const float cx = (float(i) + 0.5f) / 16 - 1, cy = (float(j) + 0.5f) / 9 - 1;
            int in = 0;
            for (const ScreenRect& r : open) in += cx > r.x0 && cx < r.x1 && cy > r.y0 && cy < r.y1;
            // Counting the rectangles, not just looking for one, also catches overlaps: an open
            // cell must lie in exactly one, a covered cell in none.
            EXPECT_EQ(in, grid.covered(i, j) ? 0 : 1) << i << ", " << j;
            open_cells += !grid.covered(i, j);
        }
    EXPECT_GT(open_cells, 0);
    EXPECT_LT(open.size(), size_t(grid.rows()) * 2);  // alike rows merged
}

}  // namespace
}  // namespace hd::desktop
