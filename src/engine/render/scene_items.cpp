/*
 * Keeps one DrawItem per mesh renderer in step with the world and says which items the cutaways
 * hide. refresh either rebuilds the whole list, when the world or its revision differs, or goes
 * through the items and refills those whose transform chain carries a newer stamp. cut_away_from
 * then turns an eye position into a set of hiding cutaways, which is_cut_away tests each item
 * against. It works on the world of the last refresh, so refresh comes first.
 */
#include "scene_items.h"

#include <algorithm>
#include <cmath>

#include "../transform.h"
#include "cutaway.h"
#include "material.h"
#include "mesh_renderer.h"
#include "model.h"
#include "render_world.h"
#include "skinned_mesh_renderer.h"

namespace hd {

namespace {

// The length of each of the first three columns is the scale along that axis, whatever the
// rotation; the largest is taken so that a sphere scaled by it still covers an unevenly stretched
// mesh.
float max_scale(const Mat4& m) {
    auto col = [&](int c) {
        return std::sqrt(m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c));
    };
    return std::max(col(0), std::max(col(1), col(2)));
}

DrawLooks looks_of(const Material* m) {
    DrawLooks l;
    if (!m) return l;
    l.has_material = true;
    l.color = m->color;
    l.texture = m->main_texture;
    l.offset = m->main_texture_offset;
    l.scale = m->main_texture_scale;
    return l;
}

}  // namespace

bool SceneItems::refresh(const RenderWorld& world) {
    if (&world != world_ || world.revision() != world_revision_) {
        rebuild(world);
        return true;
    }
    bool changed = false;
    for (DrawItem& e : items_) {
        if (stale(e)) {
            fill(e, world);
            changed = true;
            continue;
        }
        // An inactive item has had `drawn` false since its last fill, so its looks and mesh may go
        // out of date here; switching it on stamps its chain, and fill then reads everything
        // again.
        if (!e.active) continue;
        // Materials are shared and may be written anywhere; their values are few and read here.
        if (DrawLooks now = looks_of(e.material); !(now == e.looks)) {
            e.looks = now;
            changed = true;
        }
        if (e.mesh->revision != e.mesh_revision) {
            read_mesh(e);
            changed = true;
        }
        e.drawn = e.active && e.looks.color.a > 0.001f && !e.mesh->indices.empty();
    }
    // The matrices hold for this refresh only: kept longer, they would give the next one the
    // places of transforms that have since moved.
    if (!world_matrices_.empty()) world_matrices_.clear();
    return changed;
}

void SceneItems::rebuild(const RenderWorld& world) {
    world_ = &world;
    world_revision_ = world.revision();
    items_.assign(world.renderers().size(), DrawItem{});
    chains_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i].renderer = world.renderers()[i];
        fill(items_[i], world);
    }
    world_matrices_.clear();
}

bool SceneItems::stale(const DrawItem& e) const {
    for (std::uint32_t k = e.chain_at, end = e.chain_at + e.chain_length; k < end; ++k)
        if (ChangeStamps::stamp(chains_[k]) > e.seen) return true;
    return false;
}

void SceneItems::fill(DrawItem& e, const RenderWorld& world) {
    const MeshRenderer* r = e.renderer;
    Transform* t = r->transform();
    e.transform = t;
    std::uint32_t n = 0;
    for (const Transform* a = t; a; a = a->parent()) ++n;
    // Each item owns a run of slots in chains_. A chain that fits is written over the old run; a
    // longer one, say 5 after 3, gets a new run at the end, since the next item's slots may follow
    // directly. The old run stays unused until a rebuild.
    if (n > e.chain_length) {  // only a reparenting lengthens a chain
        e.chain_at = std::uint32_t(chains_.size());
        chains_.resize(chains_.size() + n);
    }
    e.chain_length = n;
    std::uint32_t k = e.chain_at;
    for (Transform* a = t; a; a = a->parent()) chains_[k++] = a->stamp_slot();
    e.seen = ChangeStamps::now();

    e.active = r->is_active_and_enabled();
    e.material = r->drawn_material();
    e.looks = looks_of(e.material);
    e.has_mesh = r->has_mesh_asset();
    // A renderer with a mesh of its own draws that mesh instead of the model's, so it is not
    // treated as skinned.
    e.skinned = dynamic_cast<const SkinnedMeshRenderer*>(r) && r->model() && !r->mesh();
    e.primitive = r->primitive();
    e.mesh = &r->drawn_mesh();
    // The coarser levels are copies of the model's own mesh, so they are offered only when that is
    // the mesh drawn.
    e.levels = r->model() && e.mesh == &r->model()->mesh ? &r->model()->levels : nullptr;
    e.model = world_matrix(t);
    e.model.normal_matrix(e.normal);
    // Needs `mesh`, `skinned` and `model` set above, as the bounds depend on all three.
    read_mesh(e);
    e.drawn = e.active && e.looks.color.a > 0.001f && !e.mesh->indices.empty();

    e.cutaways = 0;
    const auto& cuts = world.cutaways();
    // Stops at 64 because the mask has 64 bits. An item below cutaways 0 and 3 gets 1 + 8 = 9.
    for (size_t i = 0; i < cuts.size() && i < 64; ++i)
        for (const Transform* a = t; a; a = a->parent())
            if (a == cuts[i]->transform()) {
                e.cutaways |= std::uint64_t(1) << i;
                break;
            }
}

void SceneItems::read_mesh(DrawItem& e) {
    const Bounds& b = mesh_bounds(*e.mesh);
    e.mesh_revision = e.mesh->revision;
    e.lo = b.min;
    e.hi = b.max;
    if (e.skinned) {  // a pose reaches out of the mesh's rest bounds: a margin of half its size
        const Vec3 pad = (b.max - b.min) * 0.5f;
        e.lo = e.lo - pad;
        e.hi = e.hi + pad;
    }
    e.centre = {e.model.at(0, 3), e.model.at(1, 3), e.model.at(2, 3)};
    e.scale = max_scale(e.model);
    // The sphere is centred on the mesh's origin, not the middle of its box, so the radius is that
    // of the farthest vertex from the origin. A radius of 2 with a largest scale of 3 gives 6, or
    // 9 when skinned.
    e.radius = b.radius * e.scale * (e.skinned ? 1.5f : 1.f);
    const Mat4& m = e.model;
    // The world height of the turned box: each side's length times how far its axis points up. A 4
    // by 4 sheet lying level gives 0 and is flat; stood on edge it gives 4 and is not.
    const float height = std::fabs(m.at(1, 0)) * (b.max.x - b.min.x) + std::fabs(m.at(1, 1)) * (b.max.y - b.min.y) +
                         std::fabs(m.at(1, 2)) * (b.max.z - b.min.z);
    e.flat = height <= 0.01f;
}

// Works up to the root and keeps each ancestor's matrix, so siblings share their parent's.
// References into an unordered_map outlast later insertions, which lets callers hold the result
// during the recursion.
const Mat4& SceneItems::world_matrix(const Transform* t) {
    auto it = world_matrices_.find(t);
    if (it != world_matrices_.end()) return it->second;
    Mat4 local = Mat4::trs(t->local_position(), t->local_rotation(), t->local_scale());
    Mat4 w = t->parent() ? world_matrix(t->parent()) * local : local;
    return world_matrices_.emplace(t, w).first->second;
}

void SceneItems::cut_away_from(Vec3 eye) {
    cut_away_.clear();
    cut_roots_.clear();
    cut_mask_ = 0;
    cut_by_walk_ = false;
    if (!world_) return;
    const auto& cuts = world_->cutaways();
    for (size_t i = 0; i < cuts.size(); ++i) {
        if (!cuts[i]->is_active_and_enabled() || !cuts[i]->hides_from(eye)) continue;
        cut_away_.push_back(std::uint32_t(i));
        cut_roots_.push_back(cuts[i]->transform());
        // Each item is marked with the first 64 cutaways above it; past those, a walk.
        if (i < 64) cut_mask_ |= std::uint64_t(1) << i;
        else cut_by_walk_ = true;
    }
}

bool SceneItems::is_cut_away(const DrawItem& e) const {
    // Bit i means the same cutaway in both masks, because a cutaway coming or going changes the
    // world's revision and rebuilds the items.
    if (e.cutaways & cut_mask_) return true;
    if (!cut_by_walk_) return false;
    for (const Transform* t = e.transform; t; t = t->parent())
        if (std::find(cut_roots_.begin(), cut_roots_.end(), t) != cut_roots_.end()) return true;
    return false;
}

bool SceneItems::pose(const DrawItem& e, std::vector<float>& out) {
    // The cast holds because fill sets `skinned` only after a dynamic_cast to this type has
    // succeeded.
    return e.skinned && static_cast<const SkinnedMeshRenderer*>(e.renderer)->joint_matrices(out);
}

const SceneItems::Bounds& SceneItems::mesh_bounds(const Mesh& m) {
    Bounds& b = bounds_[&m];
    // A new entry has revision 0 and radius 0, which would pass for a measured mesh of revision 0;
    // the radius test makes sure that one with vertices is measured first.
    if (b.revision == m.revision && (b.radius > 0 || m.vertices.empty())) return b;
    // The box starts inside out so that the first vertex sets both corners; an empty mesh would
    // keep it so, hence the reset to zero below.
    b = {m.revision, 0, {1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (auto& v : m.vertices) {
        b.radius = std::max(b.radius, v.position.length());
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y), std::min(b.min.z, v.position.z)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y), std::max(b.max.z, v.position.z)};
    }
    if (m.vertices.empty()) b.min = b.max = {};
    return b;
}

}  // namespace hd
