/*
 * Chooses the pick button's word from the target's Carry component and registers that component's
 * fields.
 */
#include "gameplay/carry.h"

#include "engine/describe.h"
#include "engine/object.h"

namespace hd {

std::string Carry::verb_for(const Object* target) {
    const Carry* c = target ? target->get_component<Carry>() : nullptr;
    if (c && !c->verb.empty()) return c->verb;
    // A null target, or one without a Carry, also ends here and reads PICK UP.
    return c && c->put ? "PUT" : "PICK UP";
}

void Carry::describe(Describe<Carry>& d) {
    d.base<Component>();
    d.field("put", &Carry::put).field("keepsHand", &Carry::keeps_hand).field("inArms", &Carry::in_arms);
    d.field("verb", &Carry::verb).field("Looks", &Carry::Looks);
}

}  // namespace hd
