#pragma once
// What an item tagged "Pick" is to the mother: a thing she takes in her hand, or a place where
// she puts what she carries (the crib for the bottle, the toaster for the bread). The pick
// button says PICK UP or PUT by it, and the hand shows what she carries until she puts it.
#include "engine/component.h"

namespace hd {

class Carry : public Component {
public:
    bool put = false;  // a place to put down what she carries

    // The button's word for an object under the ray: PUT for a place, PICK UP for anything else.
    static const char* verb_for(const Object* target);
    static void describe(Describe<Carry>& d);
};

}  // namespace hd
