#include "camera.h"

#include "../describe.h"
#include "../engine.h"
#include "named_enum.h"
#include "render_world.h"

namespace hd {

template <>
struct Codec<CameraClear> : NamedEnumCodec<CameraClear> {
    static void load(CameraClear& v, const json& j, LoadContext& c, const std::string& jp) {
        static const Names names[] = {{CameraClear::Sky, "sky"}, {CameraClear::SolidColor, "color"}};
        NamedEnumCodec::load(v, j, c, jp, names);
    }
};

Camera* Camera::main() {
    Engine* e = Engine::current();
    return e ? e->render().main_camera() : nullptr;
}

void Camera::Awake() { Engine::get().render().add(this); }
void Camera::OnDestroy() { Engine::get().render().remove(this); }

void Camera::describe(Describe<Camera>& d) {
    d.base<Component>();
    d.field("fov", &Camera::fieldOfView)
        .field("near", &Camera::nearClipPlane)
        .field("far", &Camera::farClipPlane)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace hd
