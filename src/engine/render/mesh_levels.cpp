/*
 * Makes up to three coarser copies of a mesh and picks one by its size on the screen.
 * make_mesh_levels simplifies an index list step by step while its indices keep naming the full
 * mesh's vertices, and compact turns each result into a mesh of its own. Levels come out finest
 * first with errors that never shrink, and pick_mesh_level relies on that order.
 */
#include "mesh_levels.h"

#include <meshoptimizer.h>

namespace hd {

namespace {
constexpr size_t kFewestTriangles = 64;  // below this a level saves nothing worth its draw
constexpr float kMostError = 0.05f;      // of the mesh's size
constexpr float kMaxErrorPx = 1;         // a pixel: what the rasteriser's own edges stray

// One remap table drops unused vertices and renumbers the rest; vertices, skin and indices must
// all go through it to stay matched.
std::unique_ptr<Mesh> compact(const Mesh& full, const std::vector<unsigned>& indices) {
    std::vector<unsigned> remap(full.vertices.size());
    const size_t kept =
        meshopt_optimizeVertexFetchRemap(remap.data(), indices.data(), indices.size(), full.vertices.size());
    auto m = std::make_unique<Mesh>();
    m->vertices.resize(kept);
    meshopt_remapVertexBuffer(m->vertices.data(), full.vertices.data(), full.vertices.size(), sizeof(Vertex),
                              remap.data());
    if (!full.skin.empty()) {
        m->skin.resize(kept);
        meshopt_remapVertexBuffer(m->skin.data(), full.skin.data(), full.skin.size(), sizeof(SkinWeights),
                                  remap.data());
    }
    m->indices.resize(indices.size());
    meshopt_remapIndexBuffer(m->indices.data(), indices.data(), indices.size(), remap.data());
    return m;
}
}  // namespace

std::vector<MeshLevel> make_mesh_levels(const Mesh& full) {
    std::vector<MeshLevel> levels;
    const size_t count = full.indices.size();
    if (count / 3 < kFewestTriangles || full.vertices.empty()) return levels;
    const float* positions = &full.vertices[0].position.x;
    const float scale = meshopt_simplifyScale(positions, full.vertices.size(), sizeof(Vertex));
    std::vector<unsigned> from = full.indices, out(count);
    float strayed = 0;
    for (int k = 0; k < 3; ++k) {
        float error = 0;
        // Each from the one before, which is quicker; the errors add up.
        const size_t n = meshopt_simplify(out.data(), from.data(), from.size(), positions, full.vertices.size(),
                                          sizeof(Vertex), from.size() / 2 / 3 * 3, kMostError - strayed, 0, &error);
        // Of 3,000 indices, a result of 2,400 is kept and 2,403 ends the loop.
        if (n == 0 || n * 5 > from.size() * 4) break;
        strayed += error;
        from.assign(out.begin(), out.begin() + long(n));
        levels.push_back({compact(full, from), strayed * scale});
    }
    return levels;
}

const Mesh& pick_mesh_level(const Mesh& full, const std::vector<MeshLevel>& levels, float px_per_unit) {
    const Mesh* pick = &full;
    // The last level that passes wins. At 40 pixels a unit, errors of 0.01, 0.02 and 0.05 make
    // 0.4, 0.8 and 2 pixels, so the second is drawn.
    for (const MeshLevel& l : levels)
        if (l.error * px_per_unit <= kMaxErrorPx) pick = l.mesh.get();
    return *pick;
}

}  // namespace hd
