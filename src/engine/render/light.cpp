/*
 * Enters lights and scene-wide render settings into the render world in Awake and takes them out
 * in OnDestroy, and names their fields for the registry. A light stores no direction: it is read
 * from the transform on each call, so turning the object turns the light.
 */
#include "light.h"

#include "../describe.h"
#include "../engine.h"
#include "../enum_names.h"
#include "render_world.h"

namespace hd {

template <>
struct EnumNames<LightType> {
    static constexpr std::pair<LightType, const char*> list[] = {{LightType::Directional, "directional"}};
};
template <>
struct Codec<LightType> : NamedEnumCodec<LightType> {};

Vec3 Light::direction() const { return transform()->forward(); }

void Light::Awake() { Engine::get().render().add(this); }
// Pairs with the add in Awake, which passed a bare pointer to this component.
void Light::OnDestroy() { Engine::get().render().remove(this); }

void Light::describe(Describe<Light>& d) {
    d.base<Component>();
    d.field("type", &Light::type).field("color", &Light::color).field("intensity", &Light::intensity);
}

void RenderSettings::Awake() { Engine::get().render().add(this); }
void RenderSettings::OnDestroy() { Engine::get().render().remove(this); }

void RenderSettings::describe(Describe<RenderSettings>& d) {
    d.base<Component>();
    // The strings are the outside names: a member can be renamed freely, but a changed string no
    // longer matches scenes that use it.
    d.field("ambientLight", &RenderSettings::ambient_light)
        .field("skyColor", &RenderSettings::sky_color)
        .field("horizonColor", &RenderSettings::horizon_color)
        .field("groundColor", &RenderSettings::ground_color)
        .field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fog_color)
        .field("fogStart", &RenderSettings::fog_start)
        .field("fogEnd", &RenderSettings::fog_end);
}

}  // namespace hd
