/*
 * Start looks up the renderer and its material and takes the material's current texture offset as
 * the starting point; each Update then adds to the horizontal part and writes the offset back,
 * leaving the vertical part alone.
 */
#include "shell/material_rotator.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace hd {

void MaterialRotator::Start() {
    renderer = object()->get_component<MeshRenderer>();
    if (!renderer) {
        Log::error("MaterialRotator on " + object()->path() + ": no MeshRenderer on the object; nothing slides");
        return;
    }
    material = renderer->material();
    if (!material) {
        Log::error("MaterialRotator on " + object()->path() + ": the MeshRenderer has no material; nothing slides");
        return;
    }
    offset = material->get_texture_offset(Material::kMainTex);
    x_ = offset.x;
}

void MaterialRotator::Update() {
    // The copy dies with its renderer; a renderer removed later stops the slide.
    if (!material || !renderer) return;
    // With speed 0.5 and a step of 0.02 s the sum grows by 0.01; only the copy handed to the
    // material is narrowed to float.
    x_ += Engine::get().time.delta_time * speed;
    offset.x = float(x_);
    material->set_texture_offset(Material::kMainTex, offset);
}

void MaterialRotator::describe(Describe<MaterialRotator>& d) {
    d.base<Component>();
    d.field("speed", &MaterialRotator::speed);
    d.state("renderer", &MaterialRotator::renderer).state("material", &MaterialRotator::material);
    d.state("offset", &MaterialRotator::offset);
}

}  // namespace hd
