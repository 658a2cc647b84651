/*
 * Registers the two audio component types, and adds the listener's static fields to its entry.
 */
#include "audio_types.h"

#include "audio_listener.h"
#include "audio_source.h"
#include "engine/describe.h"

namespace hd {

void register_audio_types() {
    register_type<AudioSource>("AudioSource");
    AudioListener::add_static_fields(register_type<AudioListener>("AudioListener"));
}

}  // namespace hd
