#pragma once
// A trigger zone the player must stay in for a moment: once an object tagged "Player" has been
// inside its volume for `seconds` of game time without leaving, the zone runs its callback list,
// once. Stepping out starts the wait again. `Indicator` (optional) is shown while the player
// waits inside, for a ring that fills or a hint that says to wait.
#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Object;

class Stay_Zone : public Component {
public:
    float seconds = 1.5f;
    CallbackList Action_PerForm;
    Ref<Object> Indicator;

    void OnDisable() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void Update() override;

    bool inside() const { return inside_; }
    static void describe(Describe<Stay_Zone>& d);

private:
    void set_inside(bool in);

    bool inside_ = false;
    bool done_ = false;
    double stayed_ = 0;
};

}  // namespace hd
