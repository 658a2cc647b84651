#include "occlusion.h"

#include <algorithm>
#include <cmath>

namespace hd::desktop {

namespace {

constexpr int kMaxPoints = 16;

// The part of a convex polygon at z >= near; one more point at most.
int clip_near(const Vec3* in, int n, float near_plane, Vec3* out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vec3 a = in[i], b = in[(i + 1) % n];
        const bool a_in = a.z >= near_plane, b_in = b.z >= near_plane;
        if (a_in) out[m++] = a;
        if (a_in != b_in) out[m++] = a + (b - a) * ((near_plane - a.z) / (b.z - a.z));
    }
    return m;
}

}  // namespace

void OcclusionGrid::reset(int cols, int rows, float tx, float ty, float near_plane) {
    cols_ = std::max(cols, 1);
    rows_ = std::max(rows, 1);
    tx_ = tx;
    ty_ = ty;
    near_ = near_plane;
    inv_depth_.assign(size_t(cols_) * size_t(rows_), 0.f);
}

void OcclusionGrid::add_polygon(const Vec3* points, int count) {
    if (count < 3 || count > kMaxPoints) return;
    Vec3 p[kMaxPoints + 1];
    const int n = clip_near(points, count, near_, p);
    if (n < 3) return;

    // The plane n . x = d; seen edge on (through the eye) it covers nothing.
    Vec3 normal{};
    for (int i = 1; i + 1 < n; ++i) normal += cross(p[i] - p[0], p[i + 1] - p[0]);
    const float len = normal.length();
    if (len < 1e-12f) return;
    normal = normal * (1 / len);
    const float d = dot(normal, p[0]);
    if (std::fabs(d) < 1e-5f) return;

    // Corners in cell units: u across from the left edge, v up from the bottom edge.
    float u[kMaxPoints + 1], v[kMaxPoints + 1];
    float umin = 1e30f, umax = -1e30f, vmin = 1e30f, vmax = -1e30f, area = 0;
    for (int i = 0; i < n; ++i) {
        u[i] = (p[i].x / (p[i].z * tx_) + 1) * 0.5f * float(cols_);
        v[i] = (p[i].y / (p[i].z * ty_) + 1) * 0.5f * float(rows_);
        umin = std::min(umin, u[i]);
        umax = std::max(umax, u[i]);
        vmin = std::min(vmin, v[i]);
        vmax = std::max(vmax, v[i]);
    }
    for (int i = 0; i < n; ++i) area += u[i] * v[(i + 1) % n] - u[(i + 1) % n] * v[i];
    if (std::fabs(area) < 1e-6f) return;
    const float s = area > 0 ? 1.f : -1.f;

    // Each edge as a u + b v + c >= 0 inside; c lowered by the cell's worst corner, so that a
    // cell (i, j) lies wholly inside exactly when a i + b j + c >= 0 for every edge.
    struct Edge {
        float a, b, c, inv_a;
    };
    Edge edges[kMaxPoints + 1];
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        Edge e{-s * (v[k1] - v[k]), s * (u[k1] - u[k]), 0, 0};
        e.c = -(e.a * u[k] + e.b * v[k]) + std::min(e.a, 0.f) + std::min(e.b, 0.f);
        e.inv_a = e.a != 0 ? 1 / e.a : 0;
        edges[k] = e;
    }
    // 1 / depth is linear across the view: A u + B v + C, lowered the same way to the farthest
    // depth inside the cell. Cells keep 1 / depth, the largest of the faces covering them.
    const float A = normal.x * tx_ * 2 / float(cols_) / d, B = normal.y * ty_ * 2 / float(rows_) / d;
    const float C = (normal.z - normal.x * tx_ - normal.y * ty_) / d + std::min(A, 0.f) + std::min(B, 0.f);

    const int j0 = std::max(0, int(std::floor(vmin))), j1 = std::min(rows_ - 1, int(std::ceil(vmax)) - 1);
    const int i_lo = std::max(0, int(std::floor(umin))), i_hi = std::min(cols_ - 1, int(std::ceil(umax)) - 1);
    constexpr float kSlack = 1e-3f;  // rounding never lets in a cell that is not wholly inside
    for (int j = j0; j <= j1; ++j) {
        float lo = float(i_lo), hi = float(i_hi);
        for (int k = 0; k < n && lo <= hi; ++k) {
            const Edge& e = edges[k];
            const float r = -(e.b * float(j) + e.c);
            if (e.a > 0) lo = std::max(lo, std::ceil(r * e.inv_a + kSlack));
            else if (e.a < 0) hi = std::min(hi, std::floor(r * e.inv_a - kSlack));
            else if (r > -kSlack) hi = lo - 1;
        }
        float* row = inv_depth_.data() + size_t(j) * size_t(cols_);
        const float base = B * float(j) + C;
        for (int i = int(lo); i <= int(hi); ++i) row[i] = std::max(row[i], A * float(i) + base);
    }
}

bool OcclusionGrid::bounds(const Vec3* points, int count, ScreenBounds& out) const {
    out = {1e30f, 1e30f, -1e30f, -1e30f, 1e30f};
    for (int i = 0; i < count; ++i) {
        const Vec3& p = points[i];
        if (p.z < near_) return false;
        const float x = p.x / (p.z * tx_), y = p.y / (p.z * ty_);
        out.x0 = std::min(out.x0, x);
        out.x1 = std::max(out.x1, x);
        out.y0 = std::min(out.y0, y);
        out.y1 = std::max(out.y1, y);
        out.near_z = std::min(out.near_z, p.z);
    }
    return count > 0;
}

bool OcclusionGrid::hidden(const ScreenBounds& b) const {
    auto cell = [](float x, int n) { return std::clamp(int(std::floor((x + 1) * 0.5f * float(n))), 0, n - 1); };
    const int i0 = cell(b.x0, cols_), i1 = cell(b.x1, cols_), j0 = cell(b.y0, rows_), j1 = cell(b.y1, rows_);
    // A little short of the nearest depth, so that what touches the face from behind stays.
    const float limit = 1 / (b.near_z * 0.999f);
    for (int j = j0; j <= j1; ++j) {
        const float* row = inv_depth_.data() + size_t(j) * size_t(cols_);
        for (int i = i0; i <= i1; ++i)
            if (!(row[i] > limit)) return false;
    }
    return true;
}

void OcclusionGrid::open_rects(std::vector<ScreenRect>& out) const {
    out.clear();
    std::vector<std::pair<int, int>> runs, last;  // [first, end) cells of a row
    size_t last_first = 0;                        // where the last row's rectangles start in `out`
    auto x = [this](int i) { return float(i) / float(cols_) * 2 - 1; };
    for (int j = 0; j < rows_; ++j) {
        runs.clear();
        for (int i = 0; i < cols_;) {
            if (covered(i, j)) {
                ++i;
                continue;
            }
            int e = i;
            while (e < cols_ && !covered(e, j)) ++e;
            runs.emplace_back(i, e);
            i = e;
        }
        const float y1 = float(j + 1) / float(rows_) * 2 - 1;
        if (!runs.empty() && runs == last) {
            for (size_t k = last_first; k < out.size(); ++k) out[k].y1 = y1;
            continue;
        }
        last_first = out.size();
        const float y0 = float(j) / float(rows_) * 2 - 1;
        for (auto [a, b] : runs) out.push_back({x(a), y0, x(b), y1});
        last.swap(runs);
    }
}

}  // namespace hd::desktop
