#pragma once
// Draws the engine's draw list: sky or clear colour, then every drawn item from the main camera,
// lit by the main directional light and the ambient light, with linear fog.
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "gl_api.h"

#include "engine/render/draw_list.h"
#include "engine/render/mat4.h"
#include "gl_program.h"
#include "occlusion.h"
#include "primitive_lod.h"

namespace hd::desktop {

class GlTextures;

class SceneRenderer {
public:
    explicit SceneRenderer(GlTextures& textures);
    ~SceneRenderer();
    bool ok() const { return ok_; }
    // Off: every frame works out its lists anew, even for the same scene from the same view.
    void keep_between_frames(bool on) { keep_ = on; }

    // Works out this frame's view and instances for `width` × `height` pixels, without drawing.
    void prepare(const DrawList& list, int width, int height);
    // Everything prepare() found: same value, same pixels.
    std::size_t signature() const { return signature_; }
    // Draws the prepared frame into the bound framebuffer.
    void submit();
    int last_draw_calls() const { return draw_calls_; }
    long last_triangles() const { return triangles_; }  // of the meshes drawn, every instance counted

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0, skin_vbo = 0;
        GLsizei count = 0;
        unsigned revision = 0;
    };
    struct View {
        Vec3 eye, fwd, right, up;
        float tx = 1, ty = 1, near_plane = 0.1f, far_plane = 100;
        int height = 1;
        Mat4 view, view_proj;
    };
    struct Item {
        const DrawItem* entry;
        const Mesh* mesh;
        GLuint texture;
        float depth;
        ScreenBounds screen;
        bool bounded;
        const DrawItem* skin = nullptr;    // drawn alone, bent by its joints
        size_t joints_at = 0, joints = 0;  // its matrices in joint_data_
    };
    struct Run {
        const Mesh* mesh;
        GLuint texture;
        std::vector<const Item*> items;
    };
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
        float uv[4];
    };

    const GpuMesh& gpu_mesh(const Mesh& m);
    bool can_keep_last(const View& v) const;
    void gather(const SceneItems& scene, const View& v);  // meshes in the view, walls into the grid
    bool covers_cells(const Item& it) const;
    void add_occluder(const DrawItem& e, const Vec3 (&corners)[8]);
    void leave_out_hidden();
    void build_runs(float near_plane);
    void upload_instances();
    void hash_instances();
    void bind_instances(size_t first);  // the mesh's instance attributes from instance `first` on
    void pose_skins();                  // this frame's joint matrices of the skinned items
    void draw_sky(const View& v);
    void work_out_signature();

    // What prepare() found for submit().
    enum class Pass { Backdrop, Clear, Scene } pass_ = Pass::Backdrop;
    View view_;
    Color clear_color_{};
    bool sky_ = false;
    Vec3 light_dir_{};
    Color light_color_{};
    DrawSky settings_;
    int width_ = 0, height_ = 0;
    std::size_t signature_ = 0;

    GlTextures& textures_;
    PrimitiveLod lod_;
    OcclusionGrid grid_;
    GlProgram mesh_program_, sky_program_;
    GLuint sky_vao_ = 0, sky_vbo_ = 0;
    bool ok_ = false;
    int draw_calls_ = 0;
    long triangles_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    // What the last frame's lists were worked out for: the same scene from the same view keeps them.
    struct Kept {
        bool valid = false;
        int width = 0, height = 0;
        Mat4 view_proj;
        Vec3 eye;
        std::uint64_t scene_stamp = 0;
        std::vector<std::uint32_t> cut_away;
    };
    Kept kept_;
    bool keep_ = true;
    std::size_t instances_hash_ = 0;

    std::vector<Item> opaque_, blended_;
    std::vector<Item> decals_;  // see-through and flat: shadows and marks lying on a surface
    std::vector<Run> run_order_;
    // Mesh, texture, distance band, and the skinned item, which shares its run with no other.
    std::map<std::tuple<const Mesh*, GLuint, int, const DrawItem*>, size_t> run_index_;
    std::vector<float> joint_data_;
    std::size_t joints_hash_ = 0;
    std::vector<Instance> instances_;
    std::vector<ScreenRect> sky_rects_;
    std::vector<float> sky_vertices_;
    GLuint instance_vbo_ = 0;
};

}  // namespace hd::desktop
