#pragma once
// The persistent analytics gateway, as the scenes call it. The layer behind it is not built
// yet: until it is, no analytics object exists, `instance` stays empty and callers send nothing.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Analytics : public Component {
public:
    static Ref<Analytics> instance;

    void Custom_Analytics_Events(std::string Event_Name);

    static void describe(Describe<Analytics>& d);
};

}  // namespace hd
