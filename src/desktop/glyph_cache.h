#pragma once
// Glyphs rendered by SDL_ttf into texture pages, one font face opened per pixel size, so text is
// drawn as textured quads and each glyph is rendered once.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gl_api.h"

#include "engine/ui/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace hd::desktop {

struct Glyph {
    GLuint page = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float width = 0, height = 0;  // of the quad, in pixels
    float left = 0;               // quad's left edge from the pen position
    float top = 0;                // quad's top edge above the baseline
};

class GlyphCache {
public:
    // The first readable of `candidates`; false (and logged) when none is.
    bool open(const std::vector<std::filesystem::path>& candidates);
    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Metrics of the face at a size in pixels (clamped to 4..256), for text_layout.
    const FontMetrics& metrics(int px);
    const Glyph* glyph(int px, char32_t code);  // null when the face has nothing to draw for it
    size_t glyph_count() const { return glyphs_.size(); }

private:
    class Face;
    Face* face(int px);                        // null when the font cannot open at that size
    bool place(int w, int h, int& x, int& y);  // room on the current page, a new page when full

    std::filesystem::path file_;
    std::map<int, std::unique_ptr<Face>> faces_;
    std::unordered_map<unsigned long long, Glyph> glyphs_;  // size << 32 | code
    std::vector<GLuint> pages_;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
    static constexpr int kPage = 512;
};

// The DejaVu Sans the game ships with or the system's (fonts-dejavu).
std::vector<std::filesystem::path> default_font_candidates(const std::filesystem::path& assets_dir);

}  // namespace hd::desktop
