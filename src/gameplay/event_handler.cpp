/*
 * Runs a scene-filled callback list when the player enters the trigger, and offers such lists an
 * operation that plays a clip on the same object.
 */
#include "gameplay/event_handler.h"

#include "engine/anim/animation.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/collider.h"

namespace hd {

void Event_Handler::OnTriggerEnter(Collider* other) {
    // Colliders without the tag are ignored; each entry by the player runs the list again, as
    // nothing here remembers an earlier one.
    if (other && other->compare_tag("Player")) Action_PerForm.Invoke();
}

void Event_Handler::Animation_Play(std::string name) {
    auto* player = object()->get_component<Animation>();
    if (!player) {
        Log::error("Event_Handler.Animation_Play(\"" + name + "\") on " + object()->path() +
                   ": no Animation on the object");
        return;
    }
    player->play(name);
}

void Event_Handler::describe(Describe<Event_Handler>& d) {
    d.base<Component>();
    d.field("Action_PerForm", &Event_Handler::Action_PerForm);
    d.op("Animation_Play", &Event_Handler::Animation_Play);
}

}  // namespace hd
