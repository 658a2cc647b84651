#pragma once
// Coarser copies of a model's mesh for when it is small on the screen: the software rasteriser
// pays for every triangle, and a 4,000-triangle prop across the room is a few dozen pixels.
// Made once when the model is read (meshoptimizer's simplifier, which keeps the seams where
// colours, normals and UVs part, so a level keeps its looks).
#include <memory>
#include <vector>

#include "mesh.h"

namespace hd {

struct MeshLevel {
    std::unique_ptr<Mesh> mesh;  // only the vertices its triangles use, skin weights with them
    float error = 0;             // how far its surface may stray from the full mesh, in mesh units
};

// About a half, a quarter and an eighth of the triangles, each only where it saves a fifth of
// the one before and strays at most a twentieth of the mesh's size; none for a small mesh.
std::vector<MeshLevel> make_mesh_levels(const Mesh& full);

// What to draw where one mesh unit is `px_per_unit` pixels on the screen: the coarsest level
// that strays at most a pixel, else the full mesh.
const Mesh& pick_mesh_level(const Mesh& full, const std::vector<MeshLevel>& levels, float px_per_unit);

}  // namespace hd
