/*
 * Gives the listener's volume to code and scripts, with the value itself held by the running
 * engine's audio system and shared by all listeners. Setting it stores a clamped number, which the
 * audio system sends on at its next start or update.
 */
#include "audio_listener.h"

#include "audio_system.h"
#include "engine/describe.h"
#include "engine/engine.h"

namespace hd {

float AudioListener::volume() {
    Engine* e = Engine::current();
    return e ? e->audio().listener_volume : 1.0f;
}

void AudioListener::set_volume(float v) {
    if (Engine* e = Engine::current()) e->audio().listener_volume = v < 0 ? 0 : v > 1 ? 1 : v;
}

void AudioListener::describe(Describe<AudioListener>& d) { d.base<Component>(); }

void AudioListener::add_static_fields(TypeInfo& t) {
    t.static_fields.push_back({"volume", [] { return Value::of(AudioListener::volume()); },
                               [](const Value& v) {
                                   // A value that is not a number is refused and changes nothing;
                                   // a number is clamped, so 3 is stored as 1.
                                   if (!v.is_number()) return false;
                                   AudioListener::set_volume(float(v.as_number()));
                                   return true;
                               }});
}

}  // namespace hd
