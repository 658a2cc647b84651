#pragma once
// The GPU copies of textures, uploaded on first use and again when a texture's revision changes.
#include <unordered_map>

#include "gl_api.h"

namespace hd {
class Texture;
}

namespace hd::desktop {

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    GLuint get(const Texture* t);  // null gives plain white
    GLuint white() const { return white_; }
    void forget_all();
    unsigned long uploads() const { return uploads_; }  // counts every upload: pixels that changed

private:
    struct Entry {
        GLuint id = 0;
        unsigned revision = 0;
        int w = 0, h = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
    unsigned long uploads_ = 0;
};

}  // namespace hd::desktop
