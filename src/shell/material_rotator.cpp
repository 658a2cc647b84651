#include "shell/material_rotator.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace hd {

void MaterialRotator::Start() {
    renderer = object()->GetComponent<MeshRenderer>();
    if (!renderer) {
        Log::error("MaterialRotator on " + object()->path() + ": no MeshRenderer on the object; nothing slides");
        return;
    }
    material = renderer->material();
    if (!material) {
        Log::error("MaterialRotator on " + object()->path() + ": the MeshRenderer has no material; nothing slides");
        return;
    }
    offset = material->GetTextureOffset(Material::kMainTex);
    x_ = offset.x;
}

void MaterialRotator::Update() {
    // The copy dies with its renderer; a renderer removed later stops the slide.
    if (!material || !renderer) return;
    x_ += Engine::get().time.deltaTime * speed;
    offset.x = float(x_);
    material->SetTextureOffset(Material::kMainTex, offset);
}

void MaterialRotator::describe(Describe<MaterialRotator>& d) {
    d.base<Component>();
    d.field("speed", &MaterialRotator::speed);
    d.state("renderer", &MaterialRotator::renderer).state("material", &MaterialRotator::material);
    d.state("offset", &MaterialRotator::offset);
}

}  // namespace hd
