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
uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform mat3 u_normal;
uniform vec4 u_uv_transform;  // offset xy, scale zw
uniform vec3 u_light_dir;     // the way the light travels
uniform vec3 u_light_color;   // colour times intensity
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform vec3 u_fog;           // start, end, on
out vec2 v_uv;
out vec3 v_light;
out float v_fog;
void main() {
    vec4 w = u_model * vec4(a_pos, 1.0);
    vec3 n = normalize(u_normal * a_normal);
    float diffuse = max(dot(n, -u_light_dir), 0.0);
    // A little more ambient from above than below keeps unlit faces apart.
    v_light = u_ambient * mix(0.75, 1.1, n.y * 0.5 + 0.5) + u_light_color * diffuse;
    v_fog = u_fog.z > 0.5 ? clamp((length(w.xyz - u_eye) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0) : 0.0;
    // Texture rows are stored top first; texture coordinates count from the bottom.
    vec2 uv = a_uv * u_uv_transform.zw + u_uv_transform.xy;
    v_uv = vec2(uv.x, 1.0 - uv.y);
    gl_Position = u_view_proj * w;
}
)";

const char* kMeshFs = R"(#version 330 core
in vec2 v_uv;
in vec3 v_light;
in float v_fog;
uniform sampler2D u_tex;
uniform vec4 u_color;
uniform vec3 u_fog_color;
out vec4 o_color;
void main() {
    vec4 base = texture(u_tex, v_uv) * u_color;
    o_color = vec4(mix(base.rgb * v_light, u_fog_color, v_fog), base.a);
}
)";

const char* kSkyVs = R"(#version 330 core
out vec2 v_ndc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn last, only where nothing is
}
)";

const char* kSkyFs = R"(#version 330 core
in vec2 v_ndc;
uniform vec3 u_forward;  // camera axes, right and up scaled by the half-view tangents
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec3 u_sky;
uniform vec3 u_horizon;
uniform vec3 u_ground;
out vec4 o_color;
void main() {
    vec3 d = normalize(u_forward + v_ndc.x * u_right + v_ndc.y * u_up);
    vec3 c = d.y >= 0.0 ? mix(u_horizon, u_sky, pow(d.y, 0.6)) : mix(u_horizon, u_ground, pow(-d.y, 0.4));
    o_color = vec4(c, 1.0);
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
    g.count = GLsizei(m.indices.size());
    g.revision = m.revision;
    return g;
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
        const Mesh& mesh = r->drawn_mesh();
        if (mesh.indices.empty()) continue;
        // A bounding sphere against the view frustum.
        const Mat4& model = world_matrix(r->transform());
        Vec3 centre{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
        float radius = mesh_radius(mesh) * max_scale(model);
        Vec3 d = centre - eye;
        float z = dot(d, fwd);
        if (z < near_plane - radius || z > far_plane + radius) continue;
        if (std::fabs(dot(d, right)) > z * tx + radius * std::sqrt(1 + tx * tx)) continue;
        if (std::fabs(dot(d, up)) > z * ty + radius * std::sqrt(1 + ty * ty)) continue;
        GLuint tex = textures_.get(m ? m->mainTexture : nullptr);
        Item it{r, &mesh, tex, z};
        (alpha < 0.999f ? blended_ : opaque_).push_back(it);
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    std::sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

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
    const GLint u_model = mesh_program_.uniform("u_model"), u_normal = mesh_program_.uniform("u_normal");
    const GLint u_color = mesh_program_.uniform("u_color"), u_uv = mesh_program_.uniform("u_uv_transform");

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // meshes wind outwards in a left-handed world: clockwise on screen
    glActiveTexture(GL_TEXTURE0);

    GLuint bound_tex = 0;
    const Mesh* bound_mesh = nullptr;
    auto draw_item = [&](const Item& it) {
        auto* r = static_cast<const MeshRenderer*>(it.renderer);
        const Material* m = r->drawn_material();
        Color c = m ? m->color : Color{0.8f, 0.8f, 0.8f, 1};
        Vec2 off = m ? m->mainTextureOffset : Vec2{}, sc = m ? m->mainTextureScale : Vec2{1, 1};
        const Mat4& model = world_matrix(r->transform());
        float nm[9];
        model.normal_matrix(nm);
        glUniformMatrix4fv(u_model, 1, GL_FALSE, model.m);
        glUniformMatrix3fv(u_normal, 1, GL_FALSE, nm);
        glUniform4f(u_color, c.r, c.g, c.b, c.a);
        glUniform4f(u_uv, off.x, off.y, sc.x, sc.y);
        if (it.texture != bound_tex) { glBindTexture(GL_TEXTURE_2D, it.texture); bound_tex = it.texture; }
        if (it.mesh != bound_mesh) {
            glBindVertexArray(gpu_mesh(*it.mesh).vao);
            bound_mesh = it.mesh;
        }
        glDrawElements(GL_TRIANGLES, gpu_mesh(*it.mesh).count, GL_UNSIGNED_INT, nullptr);
        ++draw_calls_;
    };
    glDisable(GL_BLEND);
    for (auto& it : opaque_) draw_item(it);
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
        bound_mesh = nullptr;
    }
    if (!blended_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (auto& it : blended_) draw_item(it);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace hd::desktop
