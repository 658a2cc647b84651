/*
 * Ties cameras to the engine's render world and names their settings for the registry. A camera is
 * added in Awake and removed in OnDestroy, and the render world picks the main one, so no choice
 * is stored here.
 */
#include "camera.h"

#include "../describe.h"
#include "../engine.h"
#include "../enum_names.h"
#include "render_world.h"

namespace hd {

template <>
struct EnumNames<CameraClear> {
    static constexpr std::pair<CameraClear, const char*> list[] = {{CameraClear::Sky, "sky"},
                                                                   {CameraClear::SolidColor, "color"}};
};
template <>
struct Codec<CameraClear> : NamedEnumCodec<CameraClear> {};

// Null when no engine is current as well as when there is no main camera, so callers must check.
Camera* Camera::main() {
    Engine* e = Engine::current();
    return e ? e->render().main_camera() : nullptr;
}

void Camera::Awake() { Engine::get().render().add(this); }
void Camera::OnDestroy() { Engine::get().render().remove(this); }

void Camera::describe(Describe<Camera>& d) {
    d.base<Component>();
    d.field("fov", &Camera::field_of_view)
        .field("near", &Camera::near_clip_plane)
        .field("far", &Camera::far_clip_plane)
        .field("clearFlags", &Camera::clear_flags)
        .field("backgroundColor", &Camera::background_color);
}

}  // namespace hd
