#pragma once
// Animation events: the event's operation is called on the first component of the player's
// object whose type has it (the object's own operations, such as "SetActive", come last).
#include <string>

namespace hd {

class Object;
struct AnimationEvent;

// Calls the event now. False, with an error line naming `where`, when no receiver takes it.
bool fire_animation_event(Object* o, const AnimationEvent& e, const std::string& where);

}  // namespace hd
