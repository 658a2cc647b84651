#pragma once
// The mother's hand in view holds what she carries: an item she picks up shows here, as a copy
// of its looks, until she puts it down at a place for it. The component sits on the anchor
// object "Hand" under the player's camera.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Object;

class Hand : public Component {
public:
    static Ref<Hand> instance;
    // What she holds, scaled with the arm in view: both stay inside her reach of the camera, so
    // neither ever pokes into a wall she stands against.
    float held_scale = 0.28f;

    // The pick button acted on `target`: a place empties the hand, anything else fills it.
    static void acted_on(Object* target);
    void take(Object* item);
    void put_down();
    Object* held() const { return held_.get(); }

    void Awake() override { instance = this; }
    static void describe(Describe<Hand>& d);

private:
    Ref<Object> held_;
};

}  // namespace hd
