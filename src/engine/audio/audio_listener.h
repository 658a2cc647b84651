#pragma once
// The ear of the scene. Its volume is the master level over every source, global and kept
// across scene loads; it lives in the running engine's audio system.
#include "engine/component.h"

namespace hd {

struct TypeInfo;

class AudioListener : public Component {
public:
    static float volume();            // 1 without an engine
    static void set_volume(float v);  // clamped to 0..1

    static void describe(Describe<AudioListener>& d);
    // "AudioListener.volume" for scripts and bindings: a static field read through the engine.
    static void add_static_fields(TypeInfo& t);
};

}  // namespace hd
