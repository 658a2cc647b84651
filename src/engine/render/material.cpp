#include "material.h"

#include <fstream>

#include "../describe.h"
#include "../load_context.h"
#include "../log.h"
#include "texture.h"

namespace hd {

bool Material::known(const std::string& property, const char* call) const {
    if (property == kMainTex) return true;
    Log::warning("Material \"" + name + "\": " + call + ": no texture property \"" + property + "\" (only " + kMainTex + ")");
    return false;
}

void Material::SetTextureOffset(const std::string& property, Vec2 offset) {
    if (known(property, "SetTextureOffset")) mainTextureOffset = offset;
}

Vec2 Material::GetTextureOffset(const std::string& property) const {
    return known(property, "GetTextureOffset") ? mainTextureOffset : Vec2{0, 0};
}

void Material::SetTextureScale(const std::string& property, Vec2 scale) {
    if (known(property, "SetTextureScale")) mainTextureScale = scale;
}

Vec2 Material::GetTextureScale(const std::string& property) const {
    return known(property, "GetTextureScale") ? mainTextureScale : Vec2{1, 1};
}

std::unique_ptr<Material> Material::clone() const {
    auto m = std::make_unique<Material>();
    m->name = name + " (Instance)";
    m->color = color;
    m->mainTexture = mainTexture;
    m->mainTextureOffset = mainTextureOffset;
    m->mainTextureScale = mainTextureScale;
    return m;
}

void Material::describe(Describe<Material>& d) {
    d.field("color", &Material::color)
        .field("mainTexture", &Material::mainTexture)
        .field("mainTextureOffset", &Material::mainTextureOffset)
        .field("mainTextureScale", &Material::mainTextureScale);
}

namespace {
// A material file refers to textures only, never to scene objects.
class AssetOnlyContext : public LoadContext {
public:
    Object* find_object(const std::string&, Object*) override { return nullptr; }
};
}  // namespace

std::unique_ptr<Material> load_material_file(AssetLibrary& lib, const std::filesystem::path& file, std::string* why) {
    std::ifstream in(file);
    if (!in) {
        if (why) *why = file.string() + ": no such material file";
        return nullptr;
    }
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (why) *why = file.string() + ": not a JSON object of material fields";
        return nullptr;
    }
    auto m = std::make_unique<Material>();
    m->name = file.stem().string();
    AssetOnlyContext ctx;
    ctx.file = file.string();
    ctx.assets = &lib;
    load_record(m.get(), Registry::global().of<Material>(), j, ctx, "");
    ctx.run_deferred();
    for (auto& e : ctx.errors) Log::error(e);
    return m;
}

}  // namespace hd
