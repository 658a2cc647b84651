#pragma once
// Draws the UI's laid-out elements in their draw order: images (colour, picture, fill amount)
// and text labels, faded by their opacity groups and clipped by their scroll views.
#include <string>
#include <unordered_set>
#include <vector>

#include <epoxy/gl.h>

#include "engine/math.h"
#include "engine/ui/rect.h"
#include "gl_program.h"
#include "glyph_cache.h"

namespace hd {
class Engine;
class Image;
class Text;
struct UiNode;
class UiSystem;
}

namespace hd::desktop {

class GlTextures;

class UiRenderer {
public:
    UiRenderer(GlTextures& textures, Engine& engine);
    ~UiRenderer();
    bool ok() const { return ok_; }

    // Lays out this frame's quads for width × height pixels, without touching the GPU.
    void prepare(Engine& engine, int width, int height);
    // Everything prepare() laid out: same value, same pixels.
    std::size_t signature() const;
    // Draws the prepared quads over what is in the framebuffer.
    void submit();
    GlyphCache& glyphs() { return glyphs_; }

private:
    struct V { float x, y, u, v, r, g, b, a; };
    struct Batch { GLuint texture; Rect clip; GLsizei first, count; };
    enum class WidgetState { Normal, Hovered, Focused, Pressed };
    static WidgetState state_of(const UiSystem& ui, const UiNode& n);
    void image(Engine& e, const UiNode& n, const Image& img, float alpha, WidgetState state);
    void focus_ring(const UiNode& n, float alpha);
    void text(const UiNode& n, const Text& t, float alpha);
    void quad(Rect r, float u0, float v0, float u1, float v1, Color c);  // v0 at the rect's top
    void use(GLuint texture, Rect clip);
    void close_batch();

    GlTextures& textures_;
    GlyphCache glyphs_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    bool ok_ = false;
    int width_ = 0, height_ = 0;
    std::vector<V> verts_;      // this frame's quads, in draw order
    std::vector<Batch> batches_;  // runs of them with one texture and one clip
    size_t batch_start_ = 0;
    GLuint batch_texture_ = 0;
    Rect batch_clip_{};
    std::unordered_set<std::string> missing_pictures_;
};

}  // namespace hd::desktop
