#pragma once
// A model made in a 3D tool: assets/models/NAME.glb (glTF 2.0 binary, everything embedded), read
// once into the engine's own handedness (X mirrored: the model's front stays its +Z forward).
// Its static meshes are flattened into one mesh with the base colours in the vertices, so one
// model is one instanced draw; a skinned model keeps its skeleton and its clips.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../anim/animation_clip.h"
#include "../assets.h"
#include "../math.h"
#include "material.h"
#include "mesh.h"
#include "mesh_levels.h"
#include "texture.h"

namespace hd {

struct ModelNode {
    std::string name;  // unique among its siblings; the child object's name
    int parent = -1;   // index into Model::nodes, -1 for a root
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
};

// Column-major 4 × 4, as GL takes it.
using Matrix4 = std::array<float, 16>;
Matrix4 trs_matrix(Vec3 position, Quat rotation, Vec3 scale);
Matrix4 multiply(const Matrix4& a, const Matrix4& b);

class Model : public Asset {
public:
    std::vector<ModelNode> nodes;   // parents before children
    std::vector<Matrix4> rest;      // each node's place in the model at rest
    Mesh mesh;                      // the static meshes flattened, or the skinned mesh in bind space
    std::vector<MeshLevel> levels;  // coarser copies of mesh for far views, coarsest last
    bool skinned = false;
    std::vector<int> joints;                            // skinned: the node of each joint index in the mesh's weights
    std::vector<Matrix4> inverse_binds;                 // one per joint
    std::unique_ptr<Texture> texture;                   // the first material's base colour texture, if any
    Material material;                                  // drawn when the scene names none: white, with that texture
    std::vector<std::unique_ptr<AnimationClip>> clips;  // tracks on node paths below the model's object

    std::string node_path(int node) const;  // "Armature/Hips/Spine"
    const AnimationClip* clip(const std::string& name) const;
};

constexpr int kMaxJoints = 32;  // per skinned mesh: the joint matrices are uniforms of the vertex shader

// A model's name is a plain file name: letters, digits, '_', '-', ' ' and '.', not starting with
// '.', no folders (stricter than any asset name).
bool is_model_name(const std::string& name);

// Reads a .glb from memory; `shown` names it in errors ("models/Iron.glb"). Null and why on bad data.
std::unique_ptr<Model> read_model(const unsigned char* bytes, size_t size, const std::string& shown, std::string* why);
std::unique_ptr<Model> load_model_file(const std::filesystem::path& file, const std::string& shown, std::string* why);

}  // namespace hd
