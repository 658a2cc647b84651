#pragma once
// What an item tagged "Pick" is to the mother: a thing she takes in her hand, a place where she
// puts or gives what she carries (the crib for the bottle, her daughter for the school bag), or
// a thing she uses and leaves where it is (a tap, a window, a plant she waters). The pick button
// says what it will do by it, and the hand shows what she carries until she puts it.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Object;

class Carry : public Component {
public:
    bool put = false;         // a place for what she carries, or a person she gives it to: the hand empties
    bool keeps_hand = false;  // used where it stands: what she holds stays in her hand
    bool in_arms = false;     // she holds it in her arms, not her hand (the baby)
    std::string verb;         // the button's word; empty: PUT for a place, PICK UP for anything else
    Ref<Object> Looks;        // whose looks she holds, when not the item's own (the baby she lifts)

    // The button's word for an object under the ray.
    static std::string verb_for(const Object* target);
    static void describe(Describe<Carry>& d);
};

}  // namespace hd
