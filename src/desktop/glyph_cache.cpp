/*
 * Renders glyphs on demand and packs them into shared texture pages. open picks the font file;
 * after that, metrics serves the layout and glyph the drawing, both through one Face per pixel
 * size. glyph looks in its map first, and on a miss renders the character in white, has place find
 * room on the newest page, copies the pixels there and stores the texture coordinates. Without a
 * font file, metrics falls back to blank values and glyph returns null.
 */
#include "glyph_cache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log.h"

namespace hd::desktop {

// Owns an open font and closes it when destroyed. Advances are remembered as they are asked for,
// hence the mutable map in a const method.
class GlyphCache::Face : public FontMetrics {
public:
    Face(TTF_Font* f) : font(f) {
        line = float(TTF_FontLineSkip(f));
        asc = float(TTF_FontAscent(f));
    }
    ~Face() override { TTF_CloseFont(font); }
    float advance(char32_t c) const override {
        auto it = advances.find(c);
        if (it != advances.end()) return it->second;
        int minx, maxx, miny, maxy, adv = 0;
        // A failed lookup is stored as width 0, so the character takes no room and is not asked
        // for again.
        if (TTF_GlyphMetrics32(font, Uint32(c), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
        advances.emplace(c, float(adv));
        return float(adv);
    }
    float kerning(char32_t a, char32_t b) const override {
        return float(TTF_GetFontKerningSizeGlyphs32(font, Uint32(a), Uint32(b)));
    }
    float line_height() const override { return line; }
    float ascent() const override { return asc; }

    TTF_Font* font;
    float line = 0, asc = 0;
    mutable std::unordered_map<char32_t, float> advances;
};

std::vector<std::filesystem::path> default_font_candidates(const std::filesystem::path& assets_dir) {
    return {assets_dir / "fonts" / "DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
}

bool GlyphCache::open(const std::vector<std::filesystem::path>& candidates) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error(std::string("Text: SDL_ttf does not start: ") + TTF_GetError());
        return false;
    }
    for (auto& c : candidates) {
        std::error_code ec;
        if (!std::filesystem::exists(c, ec)) continue;
        // Opened only to prove the file is readable as a font; face opens it again at each size
        // needed.
        TTF_Font* probe = TTF_OpenFont(c.c_str(), 16);
        if (!probe) continue;
        TTF_CloseFont(probe);
        file_ = c;
        return true;
    }
    std::string tried;
    for (auto& c : candidates) tried += (tried.empty() ? "" : ", ") + c.string();
    Log::error("Text: no readable DejaVu Sans font (tried " + tried + "); install fonts-dejavu. Labels stay blank.");
    return false;
}

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() {
    // The faces close their fonts here, which must happen before TTF_Quit shuts the library down.
    faces_.clear();
    if (!pages_.empty()) glDeleteTextures(GLsizei(pages_.size()), pages_.data());
    if (TTF_WasInit()) TTF_Quit();
}

GlyphCache::Face* GlyphCache::face(int px) {
    auto& f = faces_[px];
    // A size that failed to open keeps a null entry and is tried again on the next call.
    if (!f && !file_.empty()) {
        if (TTF_Font* font = TTF_OpenFont(file_.c_str(), px)) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            f = std::make_unique<Face>(font);
        }
    }
    return f.get();
}

const FontMetrics& GlyphCache::metrics(int px) {
    // Without a font, layout still works and only the drawing is lost.
    static class Blank : public FontMetrics {
    public:
        float advance(char32_t) const override { return 0; }
        float line_height() const override { return 1; }
        float ascent() const override { return 1; }
    } blank;
    // The same clamp as in glyph, so that text is measured and drawn with the same face.
    Face* f = face(std::clamp(px, 4, 256));
    return f ? static_cast<const FontMetrics&>(*f) : blank;
}

// Fills a page in shelves, left to right and then downwards. On success the room is on
// pages_.back(), and earlier pages are not returned to. False means the glyph is larger than a
// whole page.
bool GlyphCache::place(int w, int h, int& x, int& y) {
    if (w > kPage || h > kPage) return false;
    // With 505 of 512 columns used, a glyph 10 wide starts a new shelf, one pixel below the
    // tallest glyph of the old one.
    if (pages_.empty() || shelf_x_ + w > kPage) {
        shelf_y_ += shelf_h_ + 1;
        shelf_x_ = 0;
        shelf_h_ = 0;
    }
    if (pages_.empty() || shelf_y_ + h > kPage) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPage, kPage, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Cleared in strips: the gaps between glyphs must be transparent for linear filtering.
        const int strip = 64;
        std::vector<unsigned char> clear(size_t(kPage) * strip * 4, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // 512 rows make 8 whole strips of 64. A page size that is not a multiple of the strip
        // would send the last one past the texture's edge.
        for (int y = 0; y < kPage; y += strip)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, kPage, strip, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        pages_.push_back(id);
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    x = shelf_x_;
    y = shelf_y_;
    shelf_x_ += w + 1;  // a pixel apart, so linear filtering never reaches a neighbour
    shelf_h_ = std::max(shelf_h_, h);
    return true;
}

const Glyph* GlyphCache::glyph(int px, char32_t code) {
    if (file_.empty()) return nullptr;
    px = std::clamp(px, 4, 256);
    // Size 16 and code 65 give 16 * 2^32 + 65, so no two pairs share a key.
    const unsigned long long key = (unsigned long long)px << 32 | code;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.page ? &it->second : nullptr;
    // Entered before rendering, so that each early return below leaves page at 0, and the lookup
    // above then answers null without trying again.
    Glyph& g = glyphs_[key];
    Face* fp = face(px);
    if (!fp) return nullptr;
    Face& f = *fp;
    // The replacement character is drawn instead, but stored under the key of the code asked for.
    if (!TTF_GlyphIsProvided32(f.font, Uint32(code))) code = 0xFFFD;
    int minx, maxx, miny, maxy, adv;
    // An empty box, as a space has, leaves nothing to draw; its advance still comes from metrics.
    if (TTF_GlyphMetrics32(f.font, Uint32(code), &minx, &maxx, &miny, &maxy, &adv) != 0 || maxx <= minx || maxy <= miny)
        return nullptr;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, Uint32(code), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    int x = 0, y = 0;
    if (place(rgba->w, rgba->h, x, y)) {
        glBindTexture(GL_TEXTURE_2D, pages_.back());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // SDL may pad its rows, so GL is told their real length in pixels, 4 bytes each.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, rgba->w, rgba->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
        // Back to the default, or later uploads elsewhere would read their rows with this length.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        g.page = pages_.back();
        // A glyph 16 wide at x = 128 gets u0 = 128 / 512 = 0.25 and u1 = 144 / 512 = 0.28125.
        g.u0 = float(x) / kPage;
        g.v0 = float(y) / kPage;
        g.u1 = float(x + rgba->w) / kPage;
        g.v1 = float(y + rgba->h) / kPage;
        g.width = float(rgba->w);
        g.height = float(rgba->h);
        // The rendered surface spans the whole line, its top at the ascent, its left at the pen
        // (moved left by any negative bearing).
        g.left = float(std::min(minx, 0));
        g.top = f.ascent();
    }
    SDL_FreeSurface(rgba);
    return g.page ? &g : nullptr;
}

}  // namespace hd::desktop
