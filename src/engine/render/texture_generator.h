#pragma once
// Procedural pictures, so rooms read well without shipped images. Each tiles seamlessly;
// a material's colour tints it.
#include <cstdint>
#include <memory>
#include <string>

#include "texture.h"

namespace hd {

enum class TexturePattern {
    Wood,
    Tiles,
    Fabric,
    WallPaint,
    Grass,
    Checker,
    RoofTiles,
    Bricks,
    Siding,
    Blob,
    ModelAtlas
};

// "wood", "tiles", "fabric", "wall_paint", "grass", "checker", "roof_tiles", "bricks", "siding",
// "blob" (white, its alpha a soft rounded square), "model_atlas" (the patterns a static model's parts
// wear side by side in one picture, as tools/models/atlas.py lays them out).
bool texture_pattern_from_name(const std::string& name, TexturePattern& out);
const char* texture_pattern_names();  // for messages
const char* texture_pattern_name(TexturePattern p);

// Goes up whenever a pattern's pixels change, so pictures kept from an older generator are made again.
constexpr int kTextureGeneratorVersion = 2;

// The size a pattern is made at when a material names it: the atlas holds several at once.
int pattern_size(TexturePattern p);

// A size × size picture; the same pattern and seed always give the same pixels.
std::unique_ptr<Texture> generate_texture(TexturePattern p, int size = 128, std::uint32_t seed = 1);

}  // namespace hd
