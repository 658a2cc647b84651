#pragma once
// Triangle meshes: the built-in primitives, generated in code, simple meshes from
// assets/meshes/NAME.json and those of models (model.h). Triangles wind so that
// cross(b - a, c - a) points out of the surface.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../assets.h"
#include "../math.h"

namespace hd {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  // times the material's colour
};

// Up to four joints per vertex, weights summing to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> joints{};
    std::array<float, 4> weights{};
};

class Mesh : public Asset {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    std::vector<SkinWeights> skin;       // one per vertex for a skinned mesh, else empty
    unsigned revision = 0;               // bumped after a change, so the front end uploads again
};

// Sizes follow the usual editor primitives: a unit box and sphere, a 10 × 10 plane facing up,
// a capsule and a cylinder 2 high with radius 0.5, and a frustum: that cylinder with its top
// narrowed to 0.6 of its width (a skirt, a lampshade, a tapered leg), and a quad: one 1 × 1 face
// up, two triangles (a shadow or a mark on the floor), all centred on the origin.
enum class Primitive { Box, Plane, Sphere, Capsule, Cylinder, Frustum, Quad };

const Mesh& primitive_mesh(Primitive p);  // built once, shared
std::unique_ptr<Mesh> make_primitive(Primitive p, int segments = 16);

// { "vertices": [[x,y,z], ...], "normals": [...], "uvs": [[u,v], ...], "triangles": [i, ...] }.
// Normals and uvs are optional (flat normals, zero uvs). Null with a reason on bad data.
std::unique_ptr<Mesh> load_mesh_file(const std::filesystem::path& file, std::string* why);

}  // namespace hd
