#pragma once
// The interaction ray on the player's camera: every physics step it looks 1.5 units ahead, and a
// few degrees round its line, and offers the pick or door button when it rests on an item or a door. The buttons run the
// callback list of the object the ray hit last. In the first level the action also happens by
// itself after 3 s; in level index 4 doors open at once.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace hd {

class Object;

class Player_Trigger : public Component {
public:
    // The object the ray hit most recently, whatever its tag; kept when the ray then hits nothing.
    static Ref<Object> Dummy_object;

    void FixedUpdate() override;

    // What the ray rests on, for the screen's words that follow it.
    Object* aimed_at() const { return Dummy_object.get(); }

    void Trigger_check(Object* hit);
    void Door_Button();  // bound to the door button; also the automatic door
    void Pick_Button();  // bound to the pick button; also the automatic pick

    // Not started: Trigger_check starts them. They wait in game time.
    Routine OpenDoorAfterDelay(float delay);
    Routine PickAfterDelay(float delay);

    static void describe(Describe<Player_Trigger>& d);

private:
    bool doorOpened = false;  // the door under the ray has had its action
    bool picked = false;      // the same for items
    bool warned_ = false;
};

}  // namespace hd
