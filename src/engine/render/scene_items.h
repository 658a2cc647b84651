#pragma once
// What each mesh renderer gives a frame, as plain data kept from one frame to the next: its world
// matrix, bounds, mesh and material values, and the cutaways above it. An item is worked out
// again only when a change stamp on its transform or an ancestor is later than the one it saw (a
// local value, an active or enabled flag, a reparenting, the renderer's mesh or material:
// ChangeStamps), when its material's values or its mesh changed, and all of them when renderers
// or cutaways come or go. So the house, which does not move, costs a look at a few stamps a frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "../change_stamps.h"
#include "../math.h"
#include "mat4.h"
#include "mesh.h"
#include "mesh_levels.h"

namespace hd {
class Material;
class MeshRenderer;
class RenderWorld;
class Texture;
class Transform;

struct DrawLooks {  // the drawn material's values; no material draws plain light grey
    bool has_material = false;
    Color color{0.8f, 0.8f, 0.8f, 1};
    const Texture* texture = nullptr;
    Vec2 offset{0, 0}, scale{1, 1};
    bool operator==(const DrawLooks&) const = default;
};

struct DrawItem {
    // Where it came from: a handle a front end only compares or hands back (pose), never reads.
    const MeshRenderer* renderer = nullptr;
    const Transform* transform = nullptr;
    bool active = false;    // the renderer active and enabled
    bool drawn = false;     // and not wholly see-through, with triangles
    bool has_mesh = false;  // a mesh asset; else the primitive, whose detail the view picks
    bool skinned = false;   // a skinned model: drawn on its own with its joints (SceneItems::pose)
    Primitive primitive = Primitive::Box;
    const Mesh* mesh = nullptr;
    const std::vector<MeshLevel>* levels = nullptr;  // a model's coarser copies of mesh, whose detail the view picks
    float scale = 1;                                 // the largest of its world matrix's scales
    unsigned mesh_revision = 0;
    const Material* material = nullptr;  // read again each frame: shared, written anywhere
    DrawLooks looks;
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

class SceneItems {
public:
    // Brings the items up to date; true when any of them changed.
    bool refresh(const RenderWorld& world);
    // One per renderer of the world, in its order.
    const std::vector<DrawItem>& items() const { return items_; }

    // Which cutaways hide their part of the house from `eye`, by their place in the world's list.
    void cut_away_from(Vec3 eye);
    const std::vector<std::uint32_t>& cut_away() const { return cut_away_; }
    bool is_cut_away(const DrawItem& e) const;

    // A skinned item's joint matrices this frame, appended to `out`; false when it has none.
    // Joints move without a stamp on the renderer: asked every frame.
    static bool pose(const DrawItem& e, std::vector<float>& out);

private:
    struct Bounds {
        unsigned revision = 0;
        float radius = 0;
        Vec3 min, max;
    };
    void rebuild(const RenderWorld& world);
    bool stale(const DrawItem& e) const;
    void fill(DrawItem& e, const RenderWorld& world);
    void read_mesh(DrawItem& e);
    const Mat4& world_matrix(const Transform* t);
    const Bounds& mesh_bounds(const Mesh& m);

    const RenderWorld* world_ = nullptr;
    std::uint64_t world_revision_ = 0;
    std::vector<DrawItem> items_;
    std::vector<std::uint32_t> chains_;
    std::unordered_map<const Transform*, Mat4> world_matrices_;  // during one refresh
    std::unordered_map<const Mesh*, Bounds> bounds_;
    std::vector<std::uint32_t> cut_away_;
    std::vector<const Transform*> cut_roots_;
    std::uint64_t cut_mask_ = 0;  // those of cut_away_ among the world's first 64 cutaways
    bool cut_by_walk_ = false;    // and further ones
};

}  // namespace hd
