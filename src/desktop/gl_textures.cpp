#include "gl_textures.h"

#include "engine/render/texture.h"

namespace hd::desktop {

namespace {
void upload(GLuint id, int w, int h, const void* pixels, bool smooth) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);  // offsets and scales tile
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (smooth) {
        glGenerateMipmap(GL_TEXTURE_2D);  // one mip level a sample: much cheaper in software, hardly different
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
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

void GlTextures::forget_all() {
    for (auto& [_, e] : entries_) glDeleteTextures(1, &e.id);
    entries_.clear();
}

GLuint GlTextures::get(const Texture* t) {
    if (!t || t->width <= 0 || t->height <= 0 || t->pixels.size() < size_t(t->width) * size_t(t->height) * 4) return white_;
    Entry& e = entries_[t];
    if (e.id && e.revision == t->revision && e.w == t->width && e.h == t->height) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    upload(e.id, t->width, t->height, t->pixels.data(), t->smooth);
    e.revision = t->revision;
    e.w = t->width;
    e.h = t->height;
    return e.id;
}

}  // namespace hd::desktop
