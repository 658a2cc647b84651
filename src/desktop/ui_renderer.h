#pragma once
// Draws the draw list's UI items in their order: images (colour, picture, fill amount) and text
// labels, faded by their opacity groups and clipped by their scroll views. Quads of one
// texture and clip go out as one draw; a quad joins an earlier draw of its texture when nothing
// drawn in between covers any of its pixels, so the pixels are those of drawing in order.
#include <filesystem>
#include <vector>

#include "gl_api.h"

#include "engine/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"
#include "gl_program.h"
#include "glyph_cache.h"

namespace hd::desktop {

class GlTextures;

class UiRenderer {
public:
    UiRenderer(GlTextures& textures, const std::filesystem::path& assets_dir);
    ~UiRenderer();
    bool ok() const { return ok_; }

    // Lays out this frame's quads for width × height pixels, without touching the GPU.
    void prepare(const DrawList& list, int width, int height);
    // Everything prepare() laid out: same value, same pixels.
    std::size_t signature() const;
    // Draws the prepared draws [from, to) over what is in the framebuffer.
    void submit(std::size_t from, std::size_t to);
    // How many of the first draws are those of the frame last kept (keep_for_comparison).
    std::size_t same_draws_as_kept() const;
    void keep_for_comparison();
    GlyphCache& glyphs() { return glyphs_; }
    std::size_t draws() const { return batches_.size(); }           // draw calls of the prepared frame
    std::size_t draws_in_order() const { return draws_in_order_; }  // the same, were none moved

private:
    struct V {
        float x, y, u, v, r, g, b, a;
    };
    struct Box {
        float x0, y0, x1, y1;
    };  // screen pixels, min and max corners
    struct Batch {
        GLuint texture;
        Rect clip;
        GLsizei first, count;
    };
    // A batch while the frame is laid out: its quads, and the boxes they cover.
    struct Run {
        GLuint texture;
        Rect clip;
        Box bounds;
        std::vector<V> verts;
        std::vector<Box> boxes;
    };
    void image(const UiDrawItem& d);
    void focus_ring(const UiDrawItem& d);
    void text(const UiDrawItem& d);
    void quad(Rect r, float u0, float v0, float u1, float v1, Color c);  // v0 at the rect's top
    void use(GLuint texture, Rect clip);
    void end_piece();  // places the quads since the last use() in a run
    void vertex(const V& v);

    GlTextures& textures_;
    GlyphCache glyphs_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    bool ok_ = false;
    int width_ = 0, height_ = 0;
    std::vector<V> verts_;        // this frame's quads, batch after batch
    std::vector<Batch> batches_;  // ranges of them with one texture and one clip
    std::vector<V> kept_verts_;
    std::vector<Batch> kept_batches_;
    bool uploaded_ = false;  // this frame's quads are in the vertex buffer
    std::vector<Run> runs_;  // kept between frames for their memory; the first run_count_ in use
    std::size_t run_count_ = 0;
    std::vector<V> piece_;  // quads of one element with one texture, not yet placed
    Box piece_box_{};
    GLuint piece_texture_ = 0;
    Rect piece_clip_{};
    std::size_t draws_in_order_ = 0;
    GLuint placed_texture_ = 0;
    Rect placed_clip_{};
};

}  // namespace hd::desktop
