/*
 * Copies colour between the window's framebuffer and a texture of the same size, so that a later
 * frame can start from a saved picture. save() creates the GL objects on first use and records
 * what the picture shows. restore() relies on that record, so fits() has to be true before it is
 * called.
 */
#include "still_layers.h"

namespace hd::desktop {

namespace {
// Leaves framebuffer 0 bound and the scissor test off, whatever was set before.
void copy(GLuint from, GLuint to, int width, int height) {
    glDisable(GL_SCISSOR_TEST);  // a blit keeps to the scissor box
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
}  // namespace

StillLayers::~StillLayers() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void StillLayers::save(const Key& key, std::size_t draws) {
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &texture_);
    }
    // Storage is made anew only when the size changes, since the blit needs equal sizes to copy
    // pixel for pixel.
    if (width_ != key.width || height_ != key.height) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, key.width, key.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        width_ = key.width;
        height_ = key.height;
        if (!complete) {
            // Zero sizes make the next save() try the allocation again.
            width_ = height_ = 0;
            saved_ = false;
            return;
        }
    }
    copy(0, fbo_, width_, height_);
    saved_ = true;
    key_ = key;
    draws_ = draws;
}

void StillLayers::restore() const { copy(fbo_, 0, width_, height_); }

}  // namespace hd::desktop
