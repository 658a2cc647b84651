#pragma once
// How a surface looks: a colour, a main texture and its offset and scale. Shared by every
// renderer that names it, unless a renderer asks for its own copy.
#include <filesystem>
#include <memory>
#include <string>

#include "../assets.h"
#include "../math.h"

namespace hd {

class Texture;
template <class T>
class Describe;

class Material : public Asset {
public:
    static constexpr const char* kMainTex = "_MainTex";

    Color color;
    Texture* main_texture = nullptr;
    Vec2 main_texture_offset{0, 0};
    Vec2 main_texture_scale{1, 1};

    // Texture properties by name, as the game's code names them; only "_MainTex" exists.
    // An unknown name logs a warning and changes nothing (reads give zero offset, unit scale).
    void set_texture_offset(const std::string& property, Vec2 offset);
    Vec2 get_texture_offset(const std::string& property) const;
    void set_texture_scale(const std::string& property, Vec2 scale);
    Vec2 get_texture_scale(const std::string& property) const;

    std::unique_ptr<Material> clone() const;  // same values, same texture, named "NAME (Instance)"

    static void describe(Describe<Material>& d);

private:
    bool known(const std::string& property, const char* call) const;
};

class AssetLibrary;
// Reads assets/materials/NAME.json: { "color": ..., "mainTexture": "wood",
// "mainTextureOffset": [x, y], "mainTextureScale": [x, y] }. Bad fields are logged with the file
// and skipped; a missing or malformed file gives null and says why.
std::unique_ptr<Material> load_material_file(AssetLibrary& lib, const std::filesystem::path& file, std::string* why);

}  // namespace hd
