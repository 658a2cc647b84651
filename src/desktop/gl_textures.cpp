/*
 * Keeps one GL texture for each Texture object, found by its address. get compares the stored
 * revision and size with the object's own and uploads the pixels again when they differ, building
 * the mip levels on the CPU for smooth textures. Input that cannot be drawn gets a shared white
 * pixel instead. A GL context must be current from the constructor to the destructor.
 */
#include "gl_textures.h"

#include <algorithm>
#include <vector>

#include "engine/render/texture.h"

namespace hd::desktop {

namespace {
// Mipmaps are averaged here: the software renderer's glGenerateMipmap compiles blit shaders,
// which costs more at start-up than the averaging does.
std::vector<unsigned char> half_size(const unsigned char* src, int w, int h, int& nw, int& nh) {
    // An odd size rounds down: 5 becomes 2, and the last column is not sampled. A side of 1 stays
    // 1.
    nw = std::max(1, w / 2);
    nh = std::max(1, h / 2);
    std::vector<unsigned char> out(size_t(nw) * size_t(nh) * 4);
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x)
            for (int c = 0; c < 4; ++c) {
                // The clamp matters for a side of 1, where both samples fall on the same pixel.
                int x0 = std::min(x * 2, w - 1), x1 = std::min(x * 2 + 1, w - 1);
                int y0 = std::min(y * 2, h - 1), y1 = std::min(y * 2 + 1, h - 1);
                int sum = src[(size_t(y0) * w + x0) * 4 + c] + src[(size_t(y0) * w + x1) * 4 + c] +
                          src[(size_t(y1) * w + x0) * 4 + c] + src[(size_t(y1) * w + x1) * 4 + c];
                // Adding 2 rounds to nearest: a sum of 6 gives 2, where plain division would give
                // 1.
                out[(size_t(y) * nw + x) * 4 + c] = (unsigned char)((sum + 2) / 4);
            }
    return out;
}

void upload(GLuint id, int w, int h, const unsigned char* pixels, bool smooth) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);  // offsets and scales tile
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (!smooth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        return;
    }
    int level = 0;
    std::vector<unsigned char> cur;
    const unsigned char* src = pixels;
    while (w > 1 || h > 1) {
        int nw, nh;
        // src may point into cur, so the new level is built in a vector of its own and replaces
        // cur only afterwards.
        cur = half_size(src, w, h, nw, nh);
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, cur.data());
        w = nw;
        h = nh;
        src = cur.data();
    }
    // An 8 by 2 texture goes to 4x1, 2x1 and 1x1, so the last level is 3.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    // One mip level a sample: much cheaper in software, hardly different.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

GlTextures::GlTextures() {
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    upload(white_, 1, 1, px, false);
}

GlTextures::~GlTextures() {
    forget_all();
    glDeleteTextures(1, &white_);
}

// The white pixel stays, so white() remains valid, and textures asked for later are uploaded
// afresh.
void GlTextures::forget_all() {
    for (auto& [_, e] : entries_) glDeleteTextures(1, &e.id);
    entries_.clear();
}

GLuint GlTextures::get(const Texture* t) {
    // A pixel buffer too short for its stated size would make the upload read past its end.
    if (!t || t->width <= 0 || t->height <= 0 || t->pixels.size() < size_t(t->width) * size_t(t->height) * 4)
        return white_;
    Entry& e = entries_[t];
    if (e.id && e.revision == t->revision && e.w == t->width && e.h == t->height) return e.id;
    // A changed texture keeps its GL id; only the contents are replaced.
    if (!e.id) glGenTextures(1, &e.id);
    upload(e.id, t->width, t->height, t->pixels.data(), t->smooth);
    e.revision = t->revision;
    ++uploads_;
    e.w = t->width;
    e.h = t->height;
    return e.id;
}

}  // namespace hd::desktop
