/*
 * Turns the UI draw list into textured triangles, grouped by texture and clip where the blending
 * order allows. prepare() sends each item through image() or text(), which choose a texture and
 * clip with use() and add quads that gather as a piece. end_piece() places the piece in a run, and
 * at the end the runs are joined into one vertex array with a batch for each. submit() uploads
 * that array once and draws a range of batches, so prepare() must come first. signature() and
 * same_draws_as_kept() describe the frame laid out last.
 */
#include "ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>

#include "engine/render/mat4.h"
#include "gl_textures.h"
#include "ui_text.h"

namespace hd::desktop {

namespace {

const char* kVs = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
}
)";

const char* kFs = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv) * v_color; }
)";

}  // namespace

// Needs a current GL context, as does the destructor. The attribute numbers match the locations in
// kVs, and the vertex array remembers vbo_ as their source, so submit() only has to bind it.
UiRenderer::UiRenderer(GlTextures& textures, const std::filesystem::path& assets_dir) : textures_(textures) {
    ok_ = program_.build("ui", kVs, kFs);
    glyphs_.open(default_font_candidates(assets_dir));
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, r)));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

namespace {
// How many draws back a piece may move; the layout's own order rarely gains from more.
constexpr std::size_t kLookBack = 24;
// Strict comparisons, so boxes that merely share an edge do not overlap: 0 to 10 and 10 to 20 are
// apart, and neighbouring widgets don't block each other's merging.
bool overlap(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

void UiRenderer::vertex(const V& v) {
    piece_.push_back(v);
    piece_box_ = {std::min(piece_box_.x0, v.x), std::min(piece_box_.y0, v.y), std::max(piece_box_.x1, v.x),
                  std::max(piece_box_.y1, v.y)};
}

// Places the gathered quads in a run and starts an empty piece. Say run 0 uses texture A and run 1
// texture B: a new piece of A joins run 0 if it misses all of B's boxes, else it opens run 2.
void UiRenderer::end_piece() {
    if (piece_.empty()) return;
    // Counts the draws there would be without moving pieces: a new one starts when the texture or
    // clip differs from the piece before.
    if (draws_in_order_ == 0 || piece_texture_ != placed_texture_ || !(piece_clip_ == placed_clip_)) ++draws_in_order_;
    placed_texture_ = piece_texture_;
    placed_clip_ = piece_clip_;
    // The scissor box bounds what the piece can touch as well.
    const Rect c = piece_clip_;
    // Rounded outwards just as submit() rounds the scissor box, so the box is not smaller than the
    // area that can be drawn.
    const Box b{std::max(piece_box_.x0, std::floor(c.x)), std::max(piece_box_.y0, std::floor(c.y)),
                std::min(piece_box_.x1, std::ceil(c.x + c.w)), std::min(piece_box_.y1, std::ceil(c.y + c.h))};
    auto touches = [&](const Box& o) { return overlap(b.x0, b.x1, o.x0, o.x1) && overlap(b.y0, b.y1, o.y0, o.y1); };
    Run* into = nullptr;
    // Back through the draws: the latest one of this texture and clip takes it, unless a draw
    // after that one covers a pixel of it, since moving it before that draw would change the
    // order of their blending.
    for (std::size_t i = run_count_, looked = 0; i-- > 0 && looked < kLookBack; ++looked) {
        Run& r = runs_[i];
        if (r.texture == piece_texture_ && r.clip == piece_clip_) {
            into = &r;
            break;
        }
        // The bounds are a cheap first test. They may span gaps between far-apart quads, so the
        // single boxes decide.
        if (touches(r.bounds) && std::any_of(r.boxes.begin(), r.boxes.end(), touches)) break;
    }
    if (!into) {
        // An old run is reused where there is one; clearing its vectors keeps their memory for the
        // next frame.
        if (run_count_ == runs_.size()) runs_.emplace_back();
        into = &runs_[run_count_++];
        into->texture = piece_texture_;
        into->clip = piece_clip_;
        into->bounds = b;
        into->verts.clear();
        into->boxes.clear();
    }
    into->verts.insert(into->verts.end(), piece_.begin(), piece_.end());
    into->boxes.push_back(b);
    into->bounds = {std::min(into->bounds.x0, b.x0), std::min(into->bounds.y0, b.y0), std::max(into->bounds.x1, b.x1),
                    std::max(into->bounds.y1, b.y1)};
    piece_.clear();
    // An inside-out box, so the first vertex sets all four sides.
    piece_box_ = {kInf, kInf, -kInf, -kInf};
}

// Call before adding vertices. Closing the piece on a change keeps it to one texture and one clip,
// which end_piece() relies on.
void UiRenderer::use(GLuint texture, Rect clip) {
    if (texture != piece_texture_ || !(clip == piece_clip_)) {
        end_piece();
        piece_texture_ = texture;
        piece_clip_ = clip;
    }
}

void UiRenderer::quad(Rect r, float u0, float v0, float u1, float v1, Color c) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;  // y0 the bottom edge
    V a{x0, y1, u0, v0, c.r, c.g, c.b, c.a}, b{x1, y1, u1, v0, c.r, c.g, c.b, c.a};
    V d{x0, y0, u0, v1, c.r, c.g, c.b, c.a}, e{x1, y0, u1, v1, c.r, c.g, c.b, c.a};
    for (const V& v : {a, b, e, a, e, d}) vertex(v);
}

void UiRenderer::focus_ring(const UiDrawItem& d) {
    use(textures_.get(nullptr), d.clip);
    const Rect r = d.rect;
    // As o equals w, the inner edge of the ring lies on the widget's own edge. At scale 0.25 the
    // width would be 1.5, so the minimum of 3 applies.
    const float w = std::max(3.0f, 6 * d.scale.y), o = w;  // a ring just outside the widget
    const Color c{1.0f, 0.84f, 0.2f, d.color.a};
    quad({r.x - o, r.y + r.h + o - w, r.w + 2 * o, w}, 0, 0, 1, 1, c);
    quad({r.x - o, r.y - o, r.w + 2 * o, w}, 0, 0, 1, 1, c);
    quad({r.x - o, r.y - o, w, r.h + 2 * o}, 0, 0, 1, 1, c);
    quad({r.x + r.w + o - w, r.y - o, w, r.h + 2 * o}, 0, 0, 1, 1, c);
}

void UiRenderer::image(const UiDrawItem& d) {
    use(textures_.get(d.texture), d.clip);
    // Lightening moves each channel a fifth of the way to white, so 0.5 becomes 0.6 and nothing
    // passes 1; alpha is left alone.
    Color c = d.color;
    // A pressed button darkens; one under the mouse or the focus lightens.
    if (d.state == UiState::Pressed) c.r *= 0.8f, c.g *= 0.8f, c.b *= 0.8f;
    else if (d.state != UiState::Normal) c.r += (1 - c.r) * 0.2f, c.g += (1 - c.g) * 0.2f, c.b += (1 - c.b) * 0.2f;
    const Rect r = d.rect;
    const float fill = std::clamp(d.fill, 0.f, 1.f);
    if (fill <= 0) return;
    switch (d.fill_method) {
        case UiFill::Horizontal:  // from the left
            // The texture is cut by the same share as the rectangle, so a part-filled picture is
            // cropped, not squeezed.
            quad({r.x, r.y, r.w * fill, r.h}, 0, 0, fill, 1, c);
            break;
        case UiFill::Vertical:  // from the bottom
            quad({r.x, r.y, r.w, r.h * fill}, 0, 1 - fill, 1, 1, c);
            break;
        case UiFill::Radial: {
            // Clockwise from the top, as a fan around the centre.
            const int steps = std::max(1, int(std::ceil(fill * 48)));
            const Vec2 ctr = r.centre();
            auto at = [&](float t) {
                float a = t * 2 * kPi;
                // The square's edge along the ray, so a full fill covers the whole rectangle.
                float sx = std::sin(a), sy = std::cos(a);
                // Scales the ray until its longer side is 0.5. An eighth of a turn gives sine and
                // cosine 0.707, so k is 0.707 and the point is the corner (0.5, 0.5).
                float k = 0.5f / std::max(std::fabs(sx), std::fabs(sy));
                return Vec2{sx * k, sy * k};  // -0.5..0.5 of the rectangle
            };
            for (int i = 0; i < steps; ++i) {
                Vec2 p = at(fill * float(i) / float(steps)), q = at(fill * float(i + 1) / float(steps));
                auto vert = [&](Vec2 o) {
                    // Screen y grows upwards but texture v grows downwards, hence the opposite
                    // signs.
                    return V{ctr.x + o.x * r.w, ctr.y + o.y * r.h, o.x + 0.5f, 0.5f - o.y, c.r, c.g, c.b, c.a};
                };
                vertex(vert({0, 0}));
                vertex(vert(p));
                vertex(vert(q));
            }
            break;
        }
    }
}

void UiRenderer::text(const UiDrawItem& d) {
    const int px = font_pixels(d.font_size, d.scale.y);
    const FontMetrics& m = glyphs_.metrics(px);
    const Rect r = d.rect;
    TextLayout l = layout_text(d.text, m, r.w, r.h, d.h, d.v, d.wrap);
    const Color c = d.color;
    const float top = r.y + r.h;
    for (const PlacedGlyph& pg : l.glyphs) {
        const Glyph* g = glyphs_.glyph(px, pg.code);
        if (!g) continue;
        // Glyphs of one label may sit on different pages; each change of page closes the piece.
        use(g->page, d.clip);
        // Whole pixels keep small text crisp.
        float x = std::round(r.x + pg.x + g->left);
        // Baselines are measured down from the rectangle's top, while the glyph's own top is
        // measured up from the baseline.
        float y_top = std::round(top - pg.baseline + g->top);
        quad({x, y_top - g->height, g->width, g->height}, g->u0, g->v0, g->u1, g->v1, c);
    }
}

void UiRenderer::prepare(const DrawList& list, int width, int height) {
    width_ = width;
    height_ = height;
    verts_.clear();
    batches_.clear();
    uploaded_ = false;
    // Only the count is reset; the runs stay allocated.
    run_count_ = 0;
    draws_in_order_ = 0;
    piece_.clear();
    piece_box_ = {kInf, kInf, -kInf, -kInf};
    piece_texture_ = 0;
    piece_clip_ = {};
    if (!ok_) return;
    for (const UiDrawItem& d : list.ui()) {
        if (d.is_text) {
            text(d);
        } else {
            image(d);
            if (d.state == UiState::Focused) focus_ring(d);
        }
        // Ending the piece at each item keeps its box small, so fewer later pieces are held back
        // by it.
        end_piece();
    }
    for (std::size_t i = 0; i < run_count_; ++i) {
        const Run& r = runs_[i];
        // The start is taken before the run's vertices are appended: runs of 6 and 12 vertices
        // start at 0 and 6.
        batches_.push_back({r.texture, r.clip, GLsizei(verts_.size()), GLsizei(r.verts.size())});
        verts_.insert(verts_.end(), r.verts.begin(), r.verts.end());
    }
}

// Batches are hashed as well as vertices, since the same quads with another texture or clip look
// different.
std::size_t UiRenderer::signature() const {
    auto bytes = [](const auto& v) {
        return std::string_view(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(v[0]));
    };
    std::size_t h = std::hash<std::string_view>{}(bytes(verts_));
    for (const Batch& b : batches_) {
        h = (h ^ (std::size_t(b.texture) << 32 | std::size_t(b.count))) * 0x100000001b3ull;
        h = (h ^
             std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(&b.clip), sizeof b.clip))) *
            0x100000001b3ull;
    }
    return h ^ std::size_t(width_) << 20 ^ std::size_t(height_);
}

// Stops at the first difference, as a later draw that matches still lies over changed pixels. If
// the third of five batches differs, the result is 2.
std::size_t UiRenderer::same_draws_as_kept() const {
    std::size_t n = 0;
    for (; n < batches_.size() && n < kept_batches_.size(); ++n) {
        const Batch &a = batches_[n], &b = kept_batches_[n];
        if (a.texture != b.texture || !(a.clip == b.clip) || a.first != b.first || a.count != b.count) break;
        if (std::memcmp(verts_.data() + a.first, kept_verts_.data() + b.first, size_t(a.count) * sizeof(V)) != 0) break;
    }
    return n;
}

// Takes copies, because the next prepare() clears the originals.
void UiRenderer::keep_for_comparison() {
    kept_verts_ = verts_;
    kept_batches_ = batches_;
}

// May be called several times for one prepared frame, for instance for the lower draws and then
// the rest. A range past the end is cut short, and an empty one changes no GL state.
void UiRenderer::submit(std::size_t from, std::size_t to) {
    to = std::min(to, batches_.size());
    if (!ok_ || from >= to) return;
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program_.use();
    Mat4 proj = Mat4::orthographic(0, float(width_), 0, float(height_));
    glUniformMatrix4fv(program_.uniform("u_proj"), 1, GL_FALSE, proj.m);
    glUniform1i(program_.uniform("u_tex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // One upload for the whole screen; the batches draw ranges of it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (!uploaded_) glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(V)), verts_.data(), GL_STREAM_DRAW);
    uploaded_ = true;
    for (std::size_t i = from; i < to; ++i) {
        const Batch& b = batches_[i];
        const Rect c = b.clip;
        // A clip from 10.4 to 15.6 becomes 10 to 16, six pixels wide. Sizes are held at zero or
        // above because OpenGL rejects negative ones.
        glScissor(GLint(std::floor(c.x)), GLint(std::floor(c.y)),
                  GLsizei(std::max(0.f, std::ceil(c.x + c.w) - std::floor(c.x))),
                  GLsizei(std::max(0.f, std::ceil(c.y + c.h) - std::floor(c.y))));
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    // A scissor left on would also limit later clears and framebuffer copies.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace hd::desktop
