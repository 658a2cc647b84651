/*
 * Draws a frame in two steps: prepare() works out what is to be drawn, and submit() then sends it
 * to OpenGL. Preparing culls the scene against the view, fills the occlusion grid with large
 * faces, drops what they hide, groups the rest into instanced runs and lays out the instances in
 * drawing order. Runs point at items and items at scene entries, so neither may move while the
 * lists are in use. When scene and view are unchanged those lists are kept, and only joints, light
 * and the signature are worked out afresh. Construction, submit() and destruction need the GL
 * context current.
 */
#include "scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "engine/render/mesh.h"
#include "gl_textures.h"
#include "scene_shaders.h"

namespace hd::desktop {

namespace {

constexpr int kCellPixels = 8;  // of the occlusion grid

void set3(GLint loc, Vec3 v) { glUniform3f(loc, v.x, v.y, v.z); }
void set3(GLint loc, Color c) { glUniform3f(loc, c.r, c.g, c.b); }

// Takes p as a point, so the translation in the last column applies. There is no division by w,
// which suits model and view matrices but not a projection.
Vec3 transform(const Mat4& m, Vec3 p) {
    return {m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3),
            m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3),
            m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3)};
}

}  // namespace

SceneRenderer::SceneRenderer(GlTextures& textures) : textures_(textures) {
    // If either program fails to build, ok_ stays false and prepare() falls back to a plain
    // backdrop. The GL objects below are made all the same, so the destructor needs no special
    // case.
    ok_ = mesh_program_.build("mesh", kMeshVs, kMeshFs) && sky_program_.build("sky", kSkyVs, kSkyFs);
    glGenBuffers(1, &instance_vbo_);
    glGenVertexArrays(1, &sky_vao_);
    glGenBuffers(1, &sky_vbo_);
    glBindVertexArray(sky_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, sky_vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    if (ok_) {
        mesh_program_.use();
        // A uniform is set on the program in use, hence use() first. Once is enough, since
        // submit() binds mesh textures to unit 0.
        glUniform1i(mesh_program_.uniform("u_tex"), 0);
    }
}

SceneRenderer::~SceneRenderer() {
    for (auto& [_, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
        if (g.skin_vbo) glDeleteBuffers(1, &g.skin_vbo);
    }
    glDeleteVertexArrays(1, &sky_vao_);
    glDeleteBuffers(1, &sky_vbo_);
    glDeleteBuffers(1, &instance_vbo_);
}

// Uploads a mesh on first use and again when its revision moves on, keyed by the mesh's address. A
// hit binds nothing, so the caller must bind the vertex array itself.
const SceneRenderer::GpuMesh& SceneRenderer::gpu_mesh(const Mesh& m) {
    GpuMesh& g = meshes_[&m];
    if (g.vao && g.revision == m.revision) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    // Bound before the buffers, because the vertex array records the index buffer and the
    // attribute layout.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(Vertex)), m.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Colour sits at 12 because 3 to 11 belong to the instance. Its bytes are normalised, so 255
    // arrives as 1.0.
    glEnableVertexAttribArray(12);
    glVertexAttribPointer(12, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Weights are used only when there is one set per vertex; a shorter list would let the draw
    // read past its end.
    if (m.skin.size() == m.vertices.size() && !m.skin.empty()) {
        if (!g.skin_vbo) glGenBuffers(1, &g.skin_vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.skin_vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.skin.size() * sizeof(SkinWeights)), m.skin.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(13);
        // Not normalised, unlike the colour: these are indices, and joint 3 must arrive as 3, not
        // 3/255.
        glVertexAttribPointer(13, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(SkinWeights),
                              reinterpret_cast<void*>(offsetof(SkinWeights, joints)));
        glEnableVertexAttribArray(14);
        glVertexAttribPointer(14, 4, GL_FLOAT, GL_FALSE, sizeof(SkinWeights),
                              reinterpret_cast<void*>(offsetof(SkinWeights, weights)));
    } else {
        // A mesh uploaded again without weights must stop reading the arrays enabled for its
        // earlier revision.
        glDisableVertexAttribArray(13);
        glDisableVertexAttribArray(14);
    }
    // A divisor of 1 moves these attributes on once per instance rather than per vertex. Their
    // pointers are left to bind_instances(), as they differ from run to run.
    for (GLuint loc = 3; loc <= 11; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
    g.count = GLsizei(m.indices.size());
    g.revision = m.revision;
    return g;
}

// Points the bound vertex array's instance attributes at instance `first`, so that each run can
// draw from instance 0 of its own stretch of the shared buffer. A run starting at instance 10
// reads from byte 10 * sizeof(Instance). The mesh's vertex array must be bound already.
void SceneRenderer::bind_instances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    const size_t base = first * sizeof(Instance);
    auto at = [base](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    // A 4x4 matrix takes four attribute locations, one per column: c = 2 is location 5, 32 bytes
    // into the model matrix.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              at(offsetof(Instance, model) + c * 4 * sizeof(float)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              at(offsetof(Instance, normal) + c * 3 * sizeof(float)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, color)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, uv)));
}

// Tells whether the lists built for an earlier frame still fit this view; the caller checks the
// scene's stamp and cutaways. The comparison is of exact bytes, so the slightest camera move means
// a rebuild. The matrix also carries the field of view, aspect and clip planes.
bool SceneRenderer::can_keep_last(const View& v) const {
    if (!kept_.valid || kept_.width != width_ || kept_.height != height_) return false;
    if (std::memcmp(kept_.view_proj.m, v.view_proj.m, sizeof v.view_proj.m) != 0 ||
        std::memcmp(&kept_.eye, &v.eye, sizeof v.eye) != 0)
        return false;
    // A texture that lost its pixels draws as plain white: another run.
    auto same_texture = [this](const Item& it) { return textures_.get(it.entry->looks.texture) == it.texture; };
    // Only the items that survived culling are asked about, since the others draw nothing.
    return std::all_of(opaque_.begin(), opaque_.end(), same_texture) &&
           std::all_of(blended_.begin(), blended_.end(), same_texture) &&
           std::all_of(decals_.begin(), decals_.end(), same_texture);
}

// Sorts what the view can see into opaque, blended and decal lists, and feeds large opaque faces
// to the grid on the way. The grid is complete only when the loop ends, so hidden items are
// dropped afterwards, in leave_out_hidden().
void SceneRenderer::gather(const SceneItems& scene, const View& v) {
    opaque_.clear();
    blended_.clear();
    decals_.clear();
    for (const DrawItem& e : scene.items()) {
        if (!e.drawn || scene.is_cut_away(e)) continue;
        const float alpha = e.looks.color.a;
        // A bounding sphere against the view frustum.
        const Mat4& model = e.model;
        const float radius = e.radius;
        Vec3 d = e.centre - v.eye;
        float z = dot(d, v.fwd);
        if (z < v.near_plane - radius || z > v.far_plane + radius) continue;
        // The side planes slant, so the radius is stretched by sqrt(1 + tx²) to measure it along
        // `right`. At z = 10, tx = 1 and radius 2 the limit is 10 + 2.83 = 12.83. The absolute
        // value tests left and right at once.
        if (std::fabs(dot(d, v.right)) > z * v.tx + radius * std::sqrt(1 + v.tx * v.tx)) continue;
        if (std::fabs(dot(d, v.up)) > z * v.ty + radius * std::sqrt(1 + v.ty * v.ty)) continue;

        // The corners of its box in view space: where it lies on the screen and how near it comes.
        const Mat4 to_view = v.view * model;
        Vec3 corners[8];
        // Bit 0 of k picks x, bit 1 y and bit 2 z, so corner 5 is high x, low y, high z. The face
        // tables in add_occluder() rely on this numbering.
        for (int k = 0; k < 8; ++k)
            corners[k] =
                transform(to_view, {k & 1 ? e.hi.x : e.lo.x, k & 2 ? e.hi.y : e.lo.y, k & 4 ? e.hi.z : e.lo.z});
        Item it{&e, e.mesh, 0, z, {}, false};
        if (e.skinned) it.skin = &e;
        // False when a corner is nearer than the near plane; such an item has no usable rectangle
        // and is never taken for hidden.
        it.bounded = grid_.bounds(corners, 8, it.screen);
        // Pixels per world unit at the centre's depth. With a height of 720, z = 10 and ty = 0.5,
        // half the view is 5 units and 360 pixels, giving 72. z is held at the near plane because
        // a large object's centre can lie behind the eye.
        const float px_per_unit = 0.5f * float(v.height) / (std::max(z, v.near_plane) * v.ty);
        // At 72 pixels a unit, a sphere of radius 0.1 is 7.2 pixels in radius: 8 segments would
        // stray 0.55 pixels, so it gets 12. Model levels take pixels per unit of the mesh itself,
        // hence the scale instead of the radius.
        if (!e.has_mesh) it.mesh = &lod_.mesh(e.primitive, radius * px_per_unit);
        else if (e.levels) it.mesh = &pick_mesh_level(*e.mesh, *e.levels, e.scale * px_per_unit);
        it.texture = textures_.get(e.looks.texture);
        // The material's alpha alone decides. Values from 0.999 up count as opaque and are drawn
        // with blending off.
        if (alpha < 0.999f) {
            // See-through and lying level (shadows, marks on a floor): under everything else that
            // is see-through, these need no order among themselves, so they go out together.
            (e.flat ? decals_ : blended_).push_back(it);
        } else {
            // Only opaque items may cover others; what lies behind a see-through one must still be
            // drawn.
            if (covers_cells(it)) add_occluder(e, corners);
            // Opaque ones sort by a point half their size behind the centre: large things under
            // others (the ground, floors, walls) go after what stands on and against them.
            it.depth = z + 0.5f * radius;
            // A ground of radius 20 centred 10 away sorts at 20, after a chair of radius 1 centred
            // at 12, which sorts at 12.5.
            opaque_.push_back(it);
        }
    }
}

// A cheap test before the faces are worked out. The view is 2 units wide, so a width of 0.02 on
// 160 columns is 1.6 cells. An item without bounds passes, since it reaches the near plane and may
// fill the view; the grid cuts it there.
bool SceneRenderer::covers_cells(const Item& it) const {
    // Smaller than a cell on the screen, it can cover none whole.
    return !it.bounded || ((it.screen.x1 - it.screen.x0) * 0.5f * float(grid_.cols()) >= 1 &&
                           (it.screen.y1 - it.screen.y0) * 0.5f * float(grid_.rows()) >= 1);
}

// Gives the grid the faces of a box or plane that are drawn towards the eye. The corners are in
// view space, numbered as in gather(), with the eye at the origin. Other primitives add nothing,
// as their boxes are larger than their shapes.
void SceneRenderer::add_occluder(const DrawItem& e, const Vec3 (&c)[8]) {
    if (e.has_mesh) return;  // only the primitives' shapes are known to be solid
    // Mirrored, a box shows its inside faces: farther than the outside ones the grid would take.
    const Vec3 ex = c[1] - c[0], ey = c[2] - c[0], ez = c[4] - c[0];
    // The triple product is positive for an unmirrored box, negative for a mirrored one and zero
    // for one squashed flat, which is left out too.
    if (e.primitive == Primitive::Box && dot(cross(ex, ey), ez) <= 0) return;
    if (e.primitive == Primitive::Box) {
        // The faces that face the eye; the box's centre tells outwards from inwards.
        static const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        Vec3 centre{};
        for (const Vec3& p : c) centre += p * 0.125f;
        for (auto& f : faces) {
            const Vec3 q[4] = {c[f[0]], c[f[1]], c[f[2]], c[f[3]]};
            const Vec3 mid = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
            // From the eye at the origin, `mid` is also the line of sight. For a unit box centred
            // at z = 5 the near face gives -0.5 * 4.5, below zero, and is added; the far one gives
            // 0.5 * 5.5 and is not. Of two opposite faces at most one passes.
            if (dot(mid - centre, mid) < 0) grid_.add_polygon(q, 4);
        }
    } else if (e.primitive == Primitive::Plane) {
        // One-sided: drawn, and so covering, only from the side its triangles wind towards.
        const Vec3 q[4] = {c[0], c[1], c[5], c[4]};
        // The cross product points up from an unturned plane. With the floor 2 below the eye the
        // result is negative and it covers; 2 above, it is positive and does not. Mirroring flips
        // the product along with the winding.
        if (dot(cross(q[3] - q[0], q[1] - q[0]), q[0]) < 0) grid_.add_polygon(q, 4);
    }
}

// Runs after gather() has filled the grid and before build_runs() takes pointers into opaque_,
// which erasing would upset. An occluder does not hide itself, for its own faces are no nearer
// than its nearest corner.
void SceneRenderer::leave_out_hidden() {
    auto hidden = [this](const Item& it) { return it.bounded && grid_.hidden(it.screen); };
    opaque_.erase(std::remove_if(opaque_.begin(), opaque_.end(), hidden), opaque_.end());
    blended_.erase(std::remove_if(blended_.begin(), blended_.end(), hidden), blended_.end());
    // A decal lies on a face the grid holds: it is hidden only by what stands well in front.
    auto decal_hidden = [this](const Item& it) {
        if (!it.bounded) return false;
        ScreenBounds b = it.screen;
        // A decal at depth 5 is tested as if at 4.75: the floor it lies on, at 4.9, does not hide
        // it, but a wall at 4 does. The lower limit keeps the depth above zero.
        b.near_z = std::max(b.near_z - 0.25f, 0.01f);
        return grid_.hidden(b);
    };
    decals_.erase(std::remove_if(decals_.begin(), decals_.end(), decal_hidden), decals_.end());
}

void SceneRenderer::build_runs(float near_plane) {
    // Opaque meshes go in runs of one mesh and one texture, drawn as instances: the software
    // rasteriser pays dearly per draw call, far less per instance. Runs hold members of one band
    // of distance (each 1.4 times as far as the last), ordered by their nearest member, so that
    // near surfaces come first and hidden pixels are skipped before they are shaded; in a view
    // down into the rooms this halves the pixels shaded.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    // The order the sort leaves is final: runs keep pointers into opaque_ from here on.
    run_order_.clear();
    run_index_.clear();
    for (const Item& it : opaque_) {
        // With the near plane at 0.1, a depth of 1 gives 2 * log2(10) = 6.6, band 6, and 1.3 gives
        // 7.4, band 7. Depths short of the near plane are raised to it, which keeps the logarithm
        // at zero or above.
        const int band = int(2 * std::log2(std::max(it.depth, near_plane) / near_plane));
        // The index offered is that of the run about to be added and is ignored if the key exists.
        // As items come nearest first, runs end up ordered by their nearest member. The skin in
        // the key gives each skinned model a run of its own.
        auto [pos, fresh] = run_index_.try_emplace({it.mesh, it.texture, band, it.skin}, run_order_.size());
        if (fresh) run_order_.push_back({it.mesh, it.texture, {}});
        run_order_[pos->second].items.push_back(&it);
    }
    // Blended far to near; decals by what they draw with.
    std::sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    // Equal mesh and texture become neighbours, so submit() can draw each group with one call.
    std::sort(decals_.begin(), decals_.end(),
              [](const Item& a, const Item& b) { return std::tie(a.mesh, a.texture) < std::tie(b.mesh, b.texture); });
}

// Lays the instances out in memory; submit() sends them to the GPU. The order of runs, decals,
// then blended must match the drawing order there, because submit() finds each run's instances by
// counting.
void SceneRenderer::upload_instances() {
    instances_.clear();
    auto add_instance = [&](const Item& it) {
        const DrawItem& e = *it.entry;
        const Color c = e.looks.color;
        const Vec2 off = e.looks.offset, sc = e.looks.scale;
        // Starts uninitialised, so each field has to be set before the push: the raw bytes are
        // hashed, and a stray value would make equal frames look different.
        Instance in;
        std::copy(e.model.m, e.model.m + 16, in.model);
        std::copy(e.normal, e.normal + 9, in.normal);
        in.color[0] = c.r;
        in.color[1] = c.g;
        in.color[2] = c.b;
        in.color[3] = c.a;
        in.uv[0] = off.x;
        in.uv[1] = off.y;
        in.uv[2] = sc.x;
        in.uv[3] = sc.y;
        instances_.push_back(in);
    };
    for (const Run& run : run_order_)
        for (const Item* it : run.items) add_instance(*it);
    for (const Item& it : decals_) add_instance(it);
    for (const Item& it : blended_) add_instance(it);
    hash_instances();
}

// Also called with an empty list for the backdrop, so that no hash of an earlier scene lingers in
// the signature.
void SceneRenderer::hash_instances() {
    instances_hash_ = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(instances_.data()), instances_.size() * sizeof(Instance)));
}

// Gathers the joint matrices of the skinned items into one array. Each item keeps a start in
// floats and a count of matrices: if 320 floats are there and a pose adds 480, it gets 320 and 30.
// Runs point at these same items and so see the new values. A failed pose leaves a count of 0, and
// the mesh is drawn unbent.
void SceneRenderer::pose_skins() {
    joint_data_.clear();
    auto pose = [this](Item& it) {
        it.joints_at = joint_data_.size();
        it.joints = 0;
        if (it.skin && SceneItems::pose(*it.skin, joint_data_)) it.joints = (joint_data_.size() - it.joints_at) / 16;
    };
    for (Item& it : opaque_)
        if (it.skin) pose(it);
    for (Item& it : blended_)
        if (it.skin) pose(it);
    joints_hash_ = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(joint_data_.data()), joint_data_.size() * sizeof(float)));
}

void SceneRenderer::draw_sky(const View& v) {
    // Only over what no wall, floor or ground covers whole; even hidden, a pixel of sky costs
    // the software rasteriser a depth test.
    grid_.open_rects(sky_rects_);
    if (sky_rects_.empty()) return;
    sky_vertices_.clear();
    for (const ScreenRect& r : sky_rects_)
        sky_vertices_.insert(sky_vertices_.end(),
                             {r.x0, r.y0, r.x1, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, r.x0, r.y1});
    const DrawSky& rs = settings_;
    // These triangles wind counter-clockwise, which submit() has set to be culled as back faces.
    glDisable(GL_CULL_FACE);
    // The sky leaves no depth behind, so what is blended later is tested against the scene alone.
    glDepthMask(GL_FALSE);
    sky_program_.use();
    set3(sky_program_.uniform("u_forward"), v.fwd);
    // Scaled by the half-view tangents, so that forward plus right points through the right edge
    // of the view, and forward plus up through the top.
    set3(sky_program_.uniform("u_right"), v.right * v.tx);
    set3(sky_program_.uniform("u_up"), v.up * v.ty);
    set3(sky_program_.uniform("u_sky"), rs.sky);
    set3(sky_program_.uniform("u_horizon"), rs.horizon);
    set3(sky_program_.uniform("u_ground"), rs.ground);
    glBindVertexArray(sky_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, sky_vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sky_vertices_.size() * sizeof(float)), sky_vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(sky_vertices_.size() / 2));
    ++draw_calls_;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Works out the whole frame for submit() and its signature. The settings, view and light are
// copied, but the lists still point into the scene's items.
void SceneRenderer::prepare(const DrawList& list, int width, int height) {
    width_ = width;
    height_ = height;
    settings_ = list.sky();
    const DrawSky& rs = settings_;
    const DrawView* cam = list.has_view() ? &list.view() : nullptr;
    pass_ = Pass::Backdrop;
    if (!cam || !ok_) {
        instances_.clear();
        hash_instances();
        run_order_.clear();
        blended_.clear();
        decals_.clear();
        // The lists were just emptied, so the next frame with a view must gather them again.
        kept_.valid = false;
        // No camera: the scene is all UI; a neutral backdrop rather than leftovers.
        clear_color_ = cam ? cam->background : Color{0.1f, 0.1f, 0.12f, 1};
        work_out_signature();
        return;
    }
    pass_ = Pass::Scene;
    View& v = view_;
    v = {};
    v.eye = cam->eye;
    const Quat rot = cam->rotation;
    v.fwd = rot * Vec3{0, 0, 1};
    v.right = rot * Vec3{1, 0, 0};
    v.up = rot * Vec3{0, 1, 0};
    // A minimised window can have no height. The limits here and below keep the tangent finite,
    // the near plane above zero for the bands' division, and the far plane beyond the near one.
    const float aspect = height > 0 ? float(width) / float(height) : 1;
    const float fov = std::clamp(cam->field_of_view, 1.f, 179.f);
    v.near_plane = std::max(cam->near_plane, 0.001f);
    v.far_plane = std::max(cam->far_plane, v.near_plane + 0.01f);
    v.ty = std::tan(fov * kDeg2Rad * 0.5f);
    v.tx = v.ty * aspect;
    v.height = std::max(height, 1);
    v.view = Mat4::view(v.eye, rot);
    v.view_proj = Mat4::perspective(fov, aspect, v.near_plane, v.far_plane) * v.view;
    sky_ = cam->sky;
    clear_color_ = cam->background;

    // The same scene from the same view: last frame's lists, grid and instances stand.
    const SceneItems& scene = list.scene();
    const bool scene_changed = list.scene_stamp() != kept_.scene_stamp || scene.cut_away() != kept_.cut_away;
    if (scene_changed || !keep_ || !can_keep_last(v)) {
        // Rounded up so that a partial cell still counts: 1283 pixels give 161 columns.
        grid_.reset((width + kCellPixels - 1) / kCellPixels, (height + kCellPixels - 1) / kCellPixels, v.tx, v.ty,
                    v.near_plane);
        gather(scene, v);
        leave_out_hidden();
        build_runs(v.near_plane);
        upload_instances();
        kept_ = {true, width_, height_, v.view_proj, v.eye, list.scene_stamp(), scene.cut_away()};
    }
    // Joints move without a stamp on the renderer: posed every frame.
    pose_skins();

    // Read outside the rebuild because instances hold no light; a change of light alone keeps the
    // lists.
    light_dir_ = list.light().direction;
    light_color_ = list.light().color;
    work_out_signature();
    // The settings' colours and fog change every pixel without moving anything.
    auto mixf = [this](const void* p, std::size_t n) {
        // This follows work_out_signature(), which overwrites signature_. Multiplying after each
        // xor makes order count, so swapping two colours changes the result.
        signature_ = (signature_ ^ std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(p), n))) *
                     0x100000001b3ull;
    };
    for (const Color* c : {&rs.ambient, &rs.fog_color, &rs.sky, &rs.horizon, &rs.ground}) mixf(c, sizeof *c);
    const float fog[3] = {rs.fog_start, rs.fog_end, rs.fog ? 1.f : 0.f};
    mixf(fog, sizeof fog);
}

// Boils down what submit() would draw to one number, without drawing it. The instance and joint
// hashes must be up to date first.
void SceneRenderer::work_out_signature() {
    auto bytes = [](const void* p, std::size_t n) { return std::string_view(static_cast<const char*>(p), n); };
    std::hash<std::string_view> hash;
    std::size_t h = instances_hash_;
    // The backdrop path skips pose_skins(), so its joint hash would be left over from an earlier
    // frame.
    if (pass_ == Pass::Scene) h ^= joints_hash_ * 0x9e3779b97f4a7c15ull;
    auto mix = [&h](std::size_t x) { h = (h ^ x) * 0x100000001b3ull; };
    mix(std::size_t(pass_));
    // Width goes in the high half and height in the low, so 1280 x 720 and 720 x 1280 differ.
    mix(std::size_t(width_) << 32 | std::size_t(height_));
    mix(hash(bytes(&clear_color_, sizeof clear_color_)));
    if (pass_ == Pass::Scene) {
        mix(hash(bytes(view_.view_proj.m, sizeof view_.view_proj.m)));
        mix(hash(bytes(&view_.eye, sizeof view_.eye)));
        mix(hash(bytes(&light_dir_, sizeof light_dir_)));
        mix(hash(bytes(&light_color_, sizeof light_color_)));
        mix(sky_);
        for (const Run& r : run_order_) {
            // The address alone would miss a mesh changed in place; its revision is folded into
            // the top bits.
            mix(reinterpret_cast<std::uintptr_t>(r.mesh) ^ std::size_t(r.mesh->revision) << 48);
            mix(std::size_t(r.texture) << 32 | r.items.size());
        }
        for (const Item& it : blended_) mix(reinterpret_cast<std::uintptr_t>(it.mesh) ^ std::size_t(it.texture) << 40);
    }
    signature_ = h;
}

// Draws what prepare() left: opaque runs, then sky, decals and blended items. It changes none of
// the lists, only the counters and GL state.
void SceneRenderer::submit() {
    draw_calls_ = 0;
    triangles_ = 0;
    const DrawSky& rs = settings_;
    glViewport(0, 0, width_, height_);
    // glClear honours the depth mask, so writing must be on before either clear.
    glDepthMask(GL_TRUE);
    if (pass_ == Pass::Backdrop) {
        glClearColor(clear_color_.r, clear_color_.g, clear_color_.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const View& v = view_;
    const bool sky = sky_;
    if (sky) {
        // Colour needs no clearing here: draw_sky() paints the cells no face covers whole, and
        // opaque faces fill the others.
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        glClearColor(clear_color_.r, clear_color_.g, clear_color_.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);

    mesh_program_.use();
    glUniformMatrix4fv(mesh_program_.uniform("u_view_proj"), 1, GL_FALSE, v.view_proj.m);
    set3(mesh_program_.uniform("u_light_dir"), light_dir_);
    set3(mesh_program_.uniform("u_light_color"), light_color_);
    set3(mesh_program_.uniform("u_ambient"), rs.ambient);
    set3(mesh_program_.uniform("u_eye"), v.eye);
    glUniform3f(mesh_program_.uniform("u_fog"), rs.fog_start, rs.fog_end, rs.fog ? 1.f : 0.f);
    set3(mesh_program_.uniform("u_fog_color"), rs.fog_color);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // meshes wind outwards in a left-handed world: clockwise on screen
    glActiveTexture(GL_TEXTURE0);

    // Index of the next run's first instance. It moves on with each draw, so draws must keep to
    // the order of upload_instances().
    size_t first = 0;
    const GLint skinned = mesh_program_.uniform("u_skinned"), joints = mesh_program_.uniform("u_joints");
    auto draw_run = [&](const Mesh& mesh, GLuint texture, size_t count, const Item* skin = nullptr) {
        const GpuMesh& g = gpu_mesh(mesh);
        glBindVertexArray(g.vao);
        bind_instances(first);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Bending needs both posed joints and uploaded weights; without either, the mesh is drawn
        // as modelled.
        const bool bent = skin && skin->joints > 0 && g.skin_vbo;
        if (bent) {
            glUniform1i(skinned, 1);
            glUniformMatrix4fv(joints, GLsizei(skin->joints), GL_FALSE, joint_data_.data() + skin->joints_at);
        }
        glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr, GLsizei(count));
        // The uniform outlasts the draw, and the next mesh may have no joints.
        if (bent) glUniform1i(skinned, 0);
        first += count;
        ++draw_calls_;
        triangles_ += long(g.count / 3) * long(count);
    };
    glDisable(GL_BLEND);
    // A skinned run holds a single item, so its front item carries the joints for the whole run.
    for (const Run& run : run_order_)
        draw_run(*run.mesh, run.texture, run.items.size(), run.items.front()->skin ? run.items.front() : nullptr);
    // Sky comes after the opaque runs so that the depth test can reject its hidden pixels, and
    // before blending so that see-through things mix with it. draw_sky() switches programs, hence
    // the second use().
    if (sky) {
        draw_sky(v);
        mesh_program_.use();
    }
    if (!blended_.empty() || !decals_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through surfaces test depth but do not write it, so one cannot cut out another.
        glDepthMask(GL_FALSE);
        for (size_t i = 0, n = 0; i < decals_.size(); i += n) {
            // Counts how many neighbours share mesh and texture: for A A B the first pass draws 2,
            // the next 1.
            for (n = 1; i + n < decals_.size() && decals_[i + n].mesh == decals_[i].mesh &&
                        decals_[i + n].texture == decals_[i].texture;)
                ++n;
            draw_run(*decals_[i].mesh, decals_[i].texture, n);
        }
        // One draw each, because grouping would break the far-to-near order that blending depends
        // on.
        for (const Item& it : blended_) draw_run(*it.mesh, it.texture, 1, it.skin ? &it : nullptr);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace hd::desktop
