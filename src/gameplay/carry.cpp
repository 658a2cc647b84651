/*
 * Chooses the pick button's word from the target's Carry component; a null target, or one without
 * that component, gives PICK UP.
 */
#include "gameplay/carry.h"

#include "engine/describe.h"
#include "engine/object.h"

namespace hd {

const char* Carry::verb_for(const Object* target) {
    const Carry* c = target ? target->get_component<Carry>() : nullptr;
    return c && c->put ? "PUT" : "PICK UP";
}

void Carry::describe(Describe<Carry>& d) {
    d.base<Component>();
    d.field("put", &Carry::put);
}

}  // namespace hd
