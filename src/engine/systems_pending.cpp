// Systems whose runtime comes in with the engine runtime; until then their frame steps are empty.
#include "anim/animation_system.h"
#include "audio/audio_system.h"

namespace hd {
}  // namespace hd
