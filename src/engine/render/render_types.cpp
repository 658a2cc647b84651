/*
 * Puts the rendering components and assets in the type registry under their names, and gives the
 * asset library one loader for each asset type that is read by name. A loader turns the name into
 * a path below the library's root and hands it to that type's file reader; textures can also come
 * from a generated pattern, and model names are checked first.
 */
#include "render_types.h"

#include "../describe.h"
#include "camera.h"
#include "cutaway.h"
#include "light.h"
#include "material.h"
#include "mesh.h"
#include "mesh_renderer.h"
#include "model.h"
#include "skinned_mesh_renderer.h"
#include "texture.h"
#include "texture_cache.h"
#include "texture_generator.h"

namespace hd {

// "Camera" stands for the whole set: once it is found, nothing is registered a second time, so
// repeated calls are harmless.
void register_render_types() {
    if (Registry::global().find("Camera")) return;
    register_type<Texture>("Texture");
    register_type<Material>("Material");
    register_type<Camera>("Camera");
    register_type<MeshRenderer>("MeshRenderer");
    register_type<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    register_type<Light>("Light");
    register_type<RenderSettings>("RenderSettings");
    register_type<Cutaway>("Cutaway");
}

void add_render_loaders(AssetLibrary& assets) {
    assets.add_loader<Texture>(
        [](AssetLibrary& lib, const std::string& name, std::string* why) -> std::unique_ptr<Texture> {
            auto file = lib.root() / "textures" / (name + ".png");
            std::error_code ec;
            // A PNG wins over a pattern of the same name, and one that exists but cannot be read
            // gives null rather than falling back to the pattern. With `ec` a failed lookup does
            // not throw and counts as no file.
            if (std::filesystem::exists(file, ec)) return load_texture_file(file, why);
            TexturePattern p;
            if (texture_pattern_from_name(name, p)) return cached_texture(lib.cache_dir(), p, pattern_size(p));
            if (why)
                *why = "no texture \"" + name + "\": " + file.string() +
                       " does not exist and it is not a generated pattern (" + texture_pattern_names() + ")";
            return nullptr;
        });
    assets.add_loader<Material>([](AssetLibrary& lib, const std::string& name, std::string* why) {
        return load_material_file(lib, lib.root() / "materials" / (name + ".json"), why);
    });
    assets.add_loader<Mesh>([](AssetLibrary& lib, const std::string& name, std::string* why) {
        return load_mesh_file(lib.root() / "meshes" / (name + ".json"), why);
    });
    assets.add_loader<Model>(
        [](AssetLibrary& lib, const std::string& name, std::string* why) -> std::unique_ptr<Model> {
            // Checked before the path is built, as a name with folders in it could lead out of the
            // models folder.
            if (!is_model_name(name)) {
                if (why) *why = "\"" + name + "\" is not a model name (a name, without folders or extension)";
                return nullptr;
            }
            return load_model_file(lib.root() / "models" / (name + ".glb"), "models/" + name + ".glb", why);
        });
}

}  // namespace hd
