#pragma once
// Slides a surface's picture sideways for ever: the horizontal offset of "_MainTex" on this
// renderer's own material grows by `speed` a second and is never wrapped, since the texture
// repeats.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace hd {

class Material;
class MeshRenderer;

class MaterialRotator : public Component {
public:
    float speed = 1;

    void Start() override;
    void Update() override;

    static void describe(Describe<MaterialRotator>& d);

private:
    Ref<MeshRenderer> renderer;
    Material* material = nullptr;  // the renderer's own copy: other users of the scene material keep theirs
    Vec2 offset;
    double x_ = 0;  // the horizontal offset summed in double, so long runs do not drift
};

}  // namespace hd
