/*
 * Holds a material's values and loads them from JSON. The texture accessors all pass through
 * known, which accepts one property name and logs any other. load_material_file fills a new
 * Material through the generic record loader, with the field names that describe registers.
 */
#include "material.h"

#include <fstream>

#include "../describe.h"
#include "../load_context.h"
#include "../log.h"
#include "texture.h"

namespace hd {

// `call` is only the name shown in the warning, so the log tells which accessor was misused.
bool Material::known(const std::string& property, const char* call) const {
    if (property == kMainTex) return true;
    Log::warning("Material \"" + name + "\": " + call + ": no texture property \"" + property + "\" (only " + kMainTex +
                 ")");
    return false;
}

void Material::set_texture_offset(const std::string& property, Vec2 offset) {
    if (known(property, "SetTextureOffset")) main_texture_offset = offset;
}

Vec2 Material::get_texture_offset(const std::string& property) const {
    return known(property, "GetTextureOffset") ? main_texture_offset : Vec2{0, 0};
}

void Material::set_texture_scale(const std::string& property, Vec2 scale) {
    if (known(property, "SetTextureScale")) main_texture_scale = scale;
}

Vec2 Material::get_texture_scale(const std::string& property) const {
    return known(property, "GetTextureScale") ? main_texture_scale : Vec2{1, 1};
}

// Copies field by field, so a new field must be added here as well or copies keep its default. The
// texture is shared, not duplicated.
std::unique_ptr<Material> Material::clone() const {
    auto m = std::make_unique<Material>();
    m->name = name + " (Instance)";
    m->color = color;
    m->main_texture = main_texture;
    m->main_texture_offset = main_texture_offset;
    m->main_texture_scale = main_texture_scale;
    return m;
}

// These names are the keys in material files; renaming one stops existing files from setting it.
void Material::describe(Describe<Material>& d) {
    d.field("color", &Material::color)
        .field("mainTexture", &Material::main_texture)
        .field("mainTextureOffset", &Material::main_texture_offset)
        .field("mainTextureScale", &Material::main_texture_scale);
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
    // With exceptions off, a syntax error gives a discarded value, tested next.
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
    // Logged after the deferred work has run. Field errors do not fail the load: the material is
    // still returned.
    for (auto& e : ctx.errors) Log::error(e);
    return m;
}

}  // namespace hd
