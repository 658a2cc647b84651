#pragma once
// The mother's hand in view holds what she carries: an item she picks up shows here, as a copy
// of its looks, until she puts it down at a place for it. The component sits on the anchor
// object "Hand" under the player's camera.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace hd {

class Model;
class Object;

class Hand : public Component {
public:
    static Ref<Hand> instance;
    // What she holds, scaled with the arm in view: both stay inside her reach of the camera, so
    // neither ever pokes into a wall she stands against.
    float held_scale = 0.28f;
    // The largest side of what she holds, in metres at the hand: small enough to keep the view
    // clear; the baby she carries in her arms, lower and in the middle.
    float held_size = 0.07f, arms_size = 0.14f;
    Vec3 arms_offset{-0.06f, -0.03f, 0.12f};
    float arms_turn = 160;  // degrees about her up: the baby faces her
    // The arm in view and its hand closed round what she holds; the arm's own model (the open
    // hand) comes back when the hand empties. The baby in her arms leaves the hand open.
    Ref<Object> arm;
    Model* grip = nullptr;

    // The pick button acted on `target`: a place empties the hand, anything else fills it.
    static void acted_on(Object* target);
    void take(Object* item, bool in_arms = false);
    void put_down();
    Object* held() const { return held_.get(); }
    bool in_arms() const { return in_arms_ && held_; }

    void Awake() override { instance = this; }
    static void describe(Describe<Hand>& d);

private:
    void close_hand(bool closed);

    Ref<Object> held_;
    Model* open_ = nullptr;
    bool in_arms_ = false;
};

}  // namespace hd
