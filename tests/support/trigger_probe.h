#pragma once
// Counts the trigger calls its object receives, as a zone's list would run them.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/physics/collider.h"

namespace hd::test {

class TriggerProbe : public Component {
public:
    std::string wanted;  // only colliders whose object has this tag count; empty: every one
    int enters = 0;
    int exits = 0;
    int seen = 0;  // every enter, whatever the tag
    std::string last_tag;
    bool hide_entrant = false;  // deactivates what enters, as a pickup zone might

    void OnTriggerEnter(Collider* other) override {
        ++seen;
        last_tag = other->tag();
        if (wanted.empty() || other->compare_tag(wanted)) ++enters;
        if (hide_entrant) other->object()->set_active(false);
    }
    void OnTriggerExit(Collider* other) override {
        if (wanted.empty() || other->compare_tag(wanted)) ++exits;
    }

    static void describe(Describe<TriggerProbe>& d);
};

}  // namespace hd::test
