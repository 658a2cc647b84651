#pragma once
// A coarse grid over the view, filled on the CPU with the large flat faces of the scene (walls,
// floors, the ground), that says which meshes lie wholly behind them and where the sky cannot
// show. From outside the house most rooms are behind its front wall; the software rasteriser
// would still transform, bin and depth-test all of them.
//
// It errs only one way: a cell counts as covered when a single face covers all of it, and holds
// the farthest depth that face reaches inside it, so nothing that could show is ever dropped.
#include <vector>

#include "engine/math.h"

namespace hd::desktop {

// A rectangle of the view in normalised units (-1..1 across, -1..1 up) and the nearest view
// depth of what it holds.
struct ScreenBounds {
    float x0, y0, x1, y1;
    float near_z;
};

struct ScreenRect {
    float x0, y0, x1, y1;
};

class OcclusionGrid {
public:
    // A cols × rows grid over a view with half-view tangents tx (across) and ty (up).
    void reset(int cols, int rows, float tx, float ty, float near_plane);

    // A flat convex polygon in view space (x right, y up, z ahead), either winding; parts nearer
    // than the near plane are cut off.
    void add_polygon(const Vec3* points, int count);

    // True when every cell the bounds touch is covered by a face nearer than all of it.
    bool hidden(const ScreenBounds& b) const;
    bool covered(int col, int row) const { return inv_depth_[size_t(row) * size_t(cols_) + size_t(col)] > 0; }

    int cols() const { return cols_; }
    int rows() const { return rows_; }

    // What no face covers whole, as rectangles (rows of cells, alike rows merged): where the
    // sky may show.
    void open_rects(std::vector<ScreenRect>& out) const;

    // Bounds of view-space points; false when one is nearer than the near plane (nothing can
    // be said then).
    bool bounds(const Vec3* points, int count, ScreenBounds& out) const;

private:
    int cols_ = 0, rows_ = 0;
    float tx_ = 1, ty_ = 1, near_ = 0.1f;
    // Per cell, rows from the bottom: 1 / the farthest depth the nearest covering face reaches
    // inside it; 0 when no face covers it whole.
    std::vector<float> inv_depth_;
};

}  // namespace hd::desktop
