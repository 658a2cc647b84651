#pragma once
// What each mesh renderer gives a frame, kept from one frame to the next: its world matrix,
// bounds, mesh and material values, and the cutaways above it. An entry is worked out again only
// when a change stamp on its transform or an ancestor is later than the one it saw (a local value,
// an active or enabled flag, a reparenting, the renderer's mesh or material: ChangeStamps), when
// its material's values or its mesh changed, and all of them when renderers or cutaways come or
// go. So the house, which does not move, costs a look at a few stamps a frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/change_stamps.h"
#include "engine/math.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_levels.h"
#include "mat4.h"

namespace hd {
class Material;
class MeshRenderer;
class RenderWorld;
class Texture;
class Transform;
}  // namespace hd

namespace hd::desktop {

class SceneCache {
public:
    struct Looks {  // the drawn material's values; no material draws plain light grey
        bool has_material = false;
        Color color{0.8f, 0.8f, 0.8f, 1};
        const Texture* texture = nullptr;
        Vec2 offset{0, 0}, scale{1, 1};
        bool operator==(const Looks&) const = default;
    };
    struct Entry {
        const MeshRenderer* renderer = nullptr;
        const Transform* transform = nullptr;
        bool active = false;    // the renderer active and enabled
        bool drawn = false;     // and not wholly see-through, with triangles
        bool has_mesh = false;  // a mesh asset; else the primitive, whose detail the view picks
        bool skinned = false;   // a skinned model: drawn on its own with its joints
        Primitive primitive = Primitive::Box;
        const Mesh* mesh = nullptr;
        const std::vector<MeshLevel>* levels =
            nullptr;      // a model's coarser copies of mesh, whose detail the view picks
        float scale = 1;  // the largest of its world matrix's scales
        unsigned mesh_revision = 0;
        const Material* material = nullptr;
        Looks looks;
        Mat4 model;
        float normal[9] = {};
        Vec3 centre;                 // of the bounding sphere, in the world
        float radius = 0;            // the mesh's, scaled
        Vec3 lo, hi;                 // the mesh's box about its origin
        bool flat = false;           // a level sheet a centimetre thick at most
        std::uint64_t cutaways = 0;  // bit i: under the world's cutaway i (the first 64)
        ChangeStamps::Tick seen = 0;
        std::uint32_t chain_at = 0, chain_length = 0;  // stamp slots of its transform and ancestors
    };

    // Brings the entries up to date; true when any of them changed.
    bool refresh(const RenderWorld& world);
    // One per renderer of the world, in its order.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    struct Bounds {
        unsigned revision = 0;
        float radius = 0;
        Vec3 min, max;
    };
    void rebuild(const RenderWorld& world);
    bool stale(const Entry& e) const;
    void fill(Entry& e, const RenderWorld& world);
    void read_looks(Entry& e);
    void read_mesh(Entry& e);
    const Mat4& world_matrix(const Transform* t);
    const Bounds& mesh_bounds(const Mesh& m);

    const RenderWorld* world_ = nullptr;
    std::uint64_t world_revision_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> chains_;
    std::unordered_map<const Transform*, Mat4> world_matrices_;  // during one refresh
    std::unordered_map<const Mesh*, Bounds> bounds_;
};

}  // namespace hd::desktop
