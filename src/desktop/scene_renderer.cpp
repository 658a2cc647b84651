#include "scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/transform.h"
#include "gl_textures.h"

namespace hd::desktop {

namespace {

// Lighting and fog per vertex: faces of the low-poly meshes are flat, so it looks the same as per
// pixel, and the software rasteriser does far less per pixel.
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
// Per instance: the model matrix, the normal matrix, the colour, the texture offset and scale.
layout(location = 3) in vec4 i_m0;
layout(location = 4) in vec4 i_m1;
layout(location = 5) in vec4 i_m2;
layout(location = 6) in vec4 i_m3;
layout(location = 7) in vec3 i_n0;
layout(location = 8) in vec3 i_n1;
layout(location = 9) in vec3 i_n2;
layout(location = 10) in vec4 i_color;
layout(location = 11) in vec4 i_uv;  // offset xy, scale zw
uniform mat4 u_view_proj;
uniform vec3 u_light_dir;     // the way the light travels
uniform vec3 u_light_color;   // colour times intensity
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform vec3 u_fog;           // start, end, on
out vec2 v_uv;
out vec4 v_color;
out vec3 v_light;
out float v_fog;
void main() {
    vec4 w = mat4(i_m0, i_m1, i_m2, i_m3) * vec4(a_pos, 1.0);
    vec3 n = normalize(mat3(i_n0, i_n1, i_n2) * a_normal);
    float diffuse = max(dot(n, -u_light_dir), 0.0);
    // A little more ambient from above than below keeps unlit faces apart.
    v_light = u_ambient * mix(0.75, 1.1, n.y * 0.5 + 0.5) + u_light_color * diffuse;
    v_fog = u_fog.z > 0.5 ? clamp((length(w.xyz - u_eye) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0) : 0.0;
    // Texture rows are stored top first; texture coordinates count from the bottom.
    vec2 uv = a_uv * i_uv.zw + i_uv.xy;
    v_uv = vec2(uv.x, 1.0 - uv.y);
    v_color = i_color;
    gl_Position = u_view_proj * w;
}
)";

const char* kMeshFs = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
in float v_fog;
uniform sampler2D u_tex;
uniform vec3 u_fog_color;
out vec4 o_color;
void main() {
    vec4 base = texture(u_tex, v_uv) * v_color;
    o_color = vec4(mix(base.rgb * v_light, u_fog_color, v_fog), base.a);
}
)";

// The view direction is linear across the screen, so the vertex shader gives it; each pixel only
// normalises it and takes one power.
const char* kSkyVs = R"(#version 330 core
uniform vec3 u_forward;  // camera axes, right and up scaled by the half-view tangents
uniform vec3 u_right;
uniform vec3 u_up;
out vec3 v_dir;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    v_dir = u_forward + p.x * u_right + p.y * u_up;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn last, only where nothing is
}
)";

const char* kSkyFs = R"(#version 330 core
in vec3 v_dir;
uniform vec3 u_sky;
uniform vec3 u_horizon;
uniform vec3 u_ground;
out vec4 o_color;
void main() {
    float y = v_dir.y * inversesqrt(dot(v_dir, v_dir));
    bool above = y >= 0.0;
    o_color = vec4(mix(u_horizon, above ? u_sky : u_ground, pow(abs(y), above ? 0.6 : 0.4)), 1.0);
}
)";

void set3(GLint loc, Vec3 v) { glUniform3f(loc, v.x, v.y, v.z); }
void set3(GLint loc, Color c) { glUniform3f(loc, c.r, c.g, c.b); }

float max_scale(const Mat4& m) {
    auto col = [&](int c) { return std::sqrt(m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c)); };
    return std::max(col(0), std::max(col(1), col(2)));
}

}  // namespace

SceneRenderer::SceneRenderer(GlTextures& textures) : textures_(textures) {
    ok_ = mesh_program_.build("mesh", kMeshVs, kMeshFs) && sky_program_.build("sky", kSkyVs, kSkyFs);
    glGenVertexArrays(1, &sky_vao_);
    glGenBuffers(1, &instance_vbo_);
    if (ok_) {
        mesh_program_.use();
        glUniform1i(mesh_program_.uniform("u_tex"), 0);
    }
}

SceneRenderer::~SceneRenderer() {
    for (auto& [_, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    glDeleteVertexArrays(1, &sky_vao_);
    glDeleteBuffers(1, &instance_vbo_);
}

const SceneRenderer::GpuMesh& SceneRenderer::gpu_mesh(const Mesh& m) {
    GpuMesh& g = meshes_[&m];
    if (g.vao && g.revision == m.revision) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(Vertex)), m.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    for (GLuint loc = 3; loc <= 11; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
    g.count = GLsizei(m.indices.size());
    g.revision = m.revision;
    return g;
}

void SceneRenderer::bind_instances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    const size_t base = first * sizeof(Instance);
    auto at = [base](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, model) + c * 4 * sizeof(float)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, normal) + c * 3 * sizeof(float)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, color)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, uv)));
}

float SceneRenderer::mesh_radius(const Mesh& m) {
    auto it = radii_.find(&m);
    if (it != radii_.end() && it->second.first == m.revision) return it->second.second;
    float r = 0;
    for (auto& v : m.vertices) r = std::max(r, v.position.length());
    radii_[&m] = {m.revision, r};
    return r;
}

const Mat4& SceneRenderer::world_matrix(const Transform* t) {
    auto it = world_.find(t);
    if (it != world_.end()) return it->second;
    Mat4 local = Mat4::trs(t->local_position, t->local_rotation, t->local_scale);
    Mat4 w = t->parent() ? world_matrix(t->parent()) * local : local;
    return world_.emplace(t, w).first->second;
}

void SceneRenderer::draw(Engine& engine, int width, int height) {
    draw_calls_ = 0;
    world_.clear();
    RenderWorld& world = engine.render();
    const RenderSettings& rs = world.settings();
    Camera* cam = world.main_camera();

    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    if (!cam) {
        // No camera: the scene is all UI; a neutral backdrop rather than leftovers.
        glClearColor(0.1f, 0.1f, 0.12f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    if (!ok_) {
        glClearColor(cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }

    const Transform* ct = cam->transform();
    Vec3 eye = ct->position();
    Quat rot = ct->rotation();
    float aspect = height > 0 ? float(width) / float(height) : 1;
    float fov = std::clamp(cam->fieldOfView, 1.f, 179.f);
    float near_plane = std::max(cam->nearClipPlane, 0.001f);
    float far_plane = std::max(cam->farClipPlane, near_plane + 0.01f);
    Mat4 view_proj = Mat4::perspective(fov, aspect, near_plane, far_plane) * Mat4::view(eye, rot);

    const bool sky = cam->clearFlags == CameraClear::Sky;
    if (sky) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        Color c = cam->backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const float ty = std::tan(fov * kDeg2Rad * 0.5f), tx = ty * aspect;

    // Opaque near to far, so the software rasteriser skips hidden pixels early; blended far to near.
    opaque_.clear();
    blended_.clear();
    const Vec3 fwd = rot * Vec3{0, 0, 1}, right = rot * Vec3{1, 0, 0}, up = rot * Vec3{0, 1, 0};
    for (MeshRenderer* r : world.renderers()) {
        if (!r->isActiveAndEnabled()) continue;
        const Material* m = r->drawn_material();
        float alpha = m ? m->color.a : 1;
        if (alpha <= 0.001f) continue;
        const Mesh* mesh = &r->drawn_mesh();
        if (mesh->indices.empty()) continue;
        // A bounding sphere against the view frustum.
        const Mat4& model = world_matrix(r->transform());
        Vec3 centre{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
        float radius = mesh_radius(*mesh) * max_scale(model);
        Vec3 d = centre - eye;
        float z = dot(d, fwd);
        if (z < near_plane - radius || z > far_plane + radius) continue;
        if (std::fabs(dot(d, right)) > z * tx + radius * std::sqrt(1 + tx * tx)) continue;
        if (std::fabs(dot(d, up)) > z * ty + radius * std::sqrt(1 + ty * ty)) continue;
        if (!r->mesh) mesh = &lod_.mesh(r->primitive, radius / std::max(z, near_plane) / ty * float(height) * 0.5f);
        GLuint tex = textures_.get(m ? m->mainTexture : nullptr);
        if (alpha < 0.999f) {
            blended_.push_back({r, mesh, tex, z});
        } else {
            // Opaque ones sort by a point half their size behind the centre: large things under
            // others (the ground, floors, walls) go after what stands on and against them.
            opaque_.push_back({r, mesh, tex, z + 0.5f * radius});
        }
    }
    // Opaque meshes go in runs of one mesh and one texture, drawn as instances: the software
    // rasteriser pays dearly per draw call, far less per instance. Runs hold members of one band
    // of distance (each 1.4 times as far as the last), ordered by their nearest member, so that
    // near surfaces come first and hidden pixels are skipped before they are shaded; in a view
    // down into the rooms this halves the pixels shaded.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    run_order_.clear();
    run_index_.clear();
    for (const Item& it : opaque_) {
        const int band = int(2 * std::log2(std::max(it.depth, near_plane) / near_plane));
        auto [pos, fresh] = run_index_.try_emplace({it.mesh, it.texture, band}, run_order_.size());
        if (fresh) run_order_.push_back({it.mesh, it.texture, {}});
        run_order_[pos->second].items.push_back(&it);
    }
    std::sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    instances_.clear();
    auto add_instance = [&](const Item& it) {
        auto* r = static_cast<const MeshRenderer*>(it.renderer);
        const Material* m = r->drawn_material();
        const Color c = m ? m->color : Color{0.8f, 0.8f, 0.8f, 1};  // no material: plain light grey
        const Vec2 off = m ? m->mainTextureOffset : Vec2{}, sc = m ? m->mainTextureScale : Vec2{1, 1};
        Instance in;
        const Mat4& model = world_matrix(r->transform());
        std::copy(model.m, model.m + 16, in.model);
        model.normal_matrix(in.normal);
        in.color[0] = c.r; in.color[1] = c.g; in.color[2] = c.b; in.color[3] = c.a;
        in.uv[0] = off.x; in.uv[1] = off.y; in.uv[2] = sc.x; in.uv[3] = sc.y;
        instances_.push_back(in);
    };
    for (const Run& run : run_order_)
        for (const Item* it : run.items) add_instance(*it);
    for (const Item& it : blended_) add_instance(it);
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);

    mesh_program_.use();
    glUniformMatrix4fv(mesh_program_.uniform("u_view_proj"), 1, GL_FALSE, view_proj.m);
    Light* sun = world.main_light();
    Vec3 light_dir = sun ? sun->direction().normalized() : Vec3{0, -1, 0};
    Color lc = sun ? Color{sun->color.r * sun->intensity, sun->color.g * sun->intensity, sun->color.b * sun->intensity, 1}
                   : Color{0, 0, 0, 1};
    set3(mesh_program_.uniform("u_light_dir"), light_dir);
    set3(mesh_program_.uniform("u_light_color"), lc);
    set3(mesh_program_.uniform("u_ambient"), rs.ambientLight);
    set3(mesh_program_.uniform("u_eye"), eye);
    glUniform3f(mesh_program_.uniform("u_fog"), rs.fogStart, rs.fogEnd, rs.fog ? 1.f : 0.f);
    set3(mesh_program_.uniform("u_fog_color"), rs.fogColor);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // meshes wind outwards in a left-handed world: clockwise on screen
    glActiveTexture(GL_TEXTURE0);

    size_t first = 0;
    auto draw_run = [&](const Mesh& mesh, GLuint texture, size_t count) {
        const GpuMesh& g = gpu_mesh(mesh);
        glBindVertexArray(g.vao);
        bind_instances(first);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr, GLsizei(count));
        first += count;
        ++draw_calls_;
    };
    glDisable(GL_BLEND);
    for (const Run& run : run_order_) draw_run(*run.mesh, run.texture, run.items.size());
    if (sky) {
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        sky_program_.use();
        set3(sky_program_.uniform("u_forward"), fwd);
        set3(sky_program_.uniform("u_right"), right * tx);
        set3(sky_program_.uniform("u_up"), up * ty);
        set3(sky_program_.uniform("u_sky"), rs.skyColor);
        set3(sky_program_.uniform("u_horizon"), rs.horizonColor);
        set3(sky_program_.uniform("u_ground"), rs.groundColor);
        glBindVertexArray(sky_vao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++draw_calls_;
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        mesh_program_.use();
    }
    if (!blended_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Item& it : blended_) draw_run(*it.mesh, it.texture, 1);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace hd::desktop
