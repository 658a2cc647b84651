/*
 * Fills the registry in one call: first the component, transform and object types, then those of
 * each subsystem. The C++ class Object is registered as GameObject, not under its own name.
 */
#include "engine_types.h"

#include "anim/anim_types.h"
#include "audio/audio_types.h"
#include "describe.h"
#include "input/input_types.h"
#include "object.h"
#include "physics/physics_types.h"
#include "render/render_types.h"
#include "transform.h"
#include "ui/ui_types.h"

namespace hd {

void register_engine_types() {
    register_type<Component>("Component");
    register_type<Transform>("Transform");
    register_type<Object>("GameObject");
    register_anim_types();
    register_audio_types();
    register_physics_types();
    register_render_types();
    register_ui_types();
    register_input_types();
}

}  // namespace hd
