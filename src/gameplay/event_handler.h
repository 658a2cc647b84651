#pragma once
// The action of an interactable object or a trigger zone: a callback list filled in the scene.
// The interaction buttons run it for the object under the ray; a zone runs it whenever an
// object tagged "Player" walks into its volume.
#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"

namespace hd {

class Event_Handler : public Component {
public:
    CallbackList Action_PerForm;

    void OnTriggerEnter(Collider* other) override;
    // Plays the named clip on this object's animation player; an entry for callback lists.
    void Animation_Play(std::string name);

    static void describe(Describe<Event_Handler>& d);
};

}  // namespace hd
