#pragma once

namespace hd {

class AssetLibrary;

// Camera, MeshRenderer, Light, RenderSettings, Material and Texture in the registry.
void register_render_types();

// Textures from assets/textures/NAME.png, else a generated pattern of that name ("wood", ...);
// materials from assets/materials/NAME.json; meshes from assets/meshes/NAME.json.
void add_render_loaders(AssetLibrary& assets);

}  // namespace hd
