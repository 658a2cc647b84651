#pragma once
// The bottom of the picture that did not change, kept in a texture: the 3-D scene and the UI's
// first draws, as they stood when saved. A frame whose scene and first draws are the same as
// then starts from a copy of it and draws only the rest, so a menu's backdrop pictures or a
// still room under a ticking timer are not sampled and blended again. The copy is exact, so
// the pixels are those of drawing everything.
#include <cstddef>

#include "gl_api.h"

namespace hd::desktop {

class StillLayers {
public:
    // What the bottom was drawn from: the scene's signature, every texture upload and glyph
    // made so far, and the size.
    struct Key {
        std::size_t scene = 0;
        unsigned long uploads = 0;
        std::size_t glyphs = 0;
        int width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };

    StillLayers() = default;
    ~StillLayers();
    StillLayers(const StillLayers&) = delete;
    StillLayers& operator=(const StillLayers&) = delete;

    // The UI draws under the saved picture, when it shows the bottom of a frame drawn from
    // `key` whose first `same` UI draws are those of the frame it was saved in; else none.
    bool fits(const Key& key, std::size_t same) const { return saved_ && key == key_ && same >= draws_; }
    std::size_t draws() const { return draws_; }
    // Copies the bound framebuffer into the picture: the bottom of a frame drawn from `key`
    // with its first `draws` UI draws.
    void save(const Key& key, std::size_t draws);
    // Copies the picture into the bound framebuffer.
    void restore() const;
    void forget() { saved_ = false; }

private:
    GLuint fbo_ = 0, texture_ = 0;
    int width_ = 0, height_ = 0;  // of the texture
    bool saved_ = false;
    Key key_;
    std::size_t draws_ = 0;
};

}  // namespace hd::desktop
