#pragma once
// Draws the render model: sky or clear colour, then every active mesh renderer from the main
// camera, lit by the main directional light and the ambient light, with linear fog.
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "gl_program.h"
#include "mat4.h"
#include "primitive_lod.h"

namespace hd {
class Engine;
class Mesh;
class Transform;
}

namespace hd::desktop {

class GlTextures;

class SceneRenderer {
public:
    explicit SceneRenderer(GlTextures& textures);
    ~SceneRenderer();
    bool ok() const { return ok_; }

    // Draws into the bound framebuffer of `width` × `height` pixels.
    void draw(Engine& engine, int width, int height);
    int last_draw_calls() const { return draw_calls_; }

private:
    struct GpuMesh { GLuint vao = 0, vbo = 0, ibo = 0; GLsizei count = 0; unsigned revision = 0; };
    const GpuMesh& gpu_mesh(const Mesh& m);
    const Mat4& world_matrix(const Transform* t);
    float mesh_radius(const Mesh& m);  // of the sphere about the origin holding every vertex

    GlTextures& textures_;
    PrimitiveLod lod_;
    GlProgram mesh_program_, sky_program_;
    GLuint sky_vao_ = 0;
    bool ok_ = false;
    int draw_calls_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Mesh*, std::pair<unsigned, float>> radii_;  // revision, radius
    std::unordered_map<const Transform*, Mat4> world_;  // this frame's, filled as asked

    struct Item { const void* renderer; const Mesh* mesh; GLuint texture; float depth; };
    struct Run { const Mesh* mesh; GLuint texture; std::vector<const Item*> items; };
    struct Instance { float model[16]; float normal[9]; float color[4]; float uv[4]; };
    void bind_instances(size_t first);  // the mesh's instance attributes from instance `first` on

    std::vector<Item> opaque_, blended_;
    std::vector<Run> run_order_;
    std::map<std::tuple<const Mesh*, GLuint, int>, size_t> run_index_;  // mesh, texture, distance band
    std::vector<Instance> instances_;
    GLuint instance_vbo_ = 0;
};

}  // namespace hd::desktop
