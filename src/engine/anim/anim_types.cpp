/*
 * Enters the animation player in the type registry under "Animation".
 */
#include "anim_types.h"

#include "animation.h"
#include "engine/describe.h"

namespace hd {

void register_anim_types() { register_type<Animation>("Animation"); }

}  // namespace hd
