#pragma once
// Extra scene objects for high-end devices only: they stay as the scene left them (inactive)
// unless the memory test has already found a high-end device. Put a Memory_Checking earlier in
// the scene for the switch to work in the same scene as the test.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Object;

class High_Low_Device_Setting : public Component {
public:
    std::vector<Ref<Object>> Objects;

    void Start() override;
    // Activates the objects in list order; the pass ends quietly at the first empty entry.
    void Object_on();

    static void describe(Describe<High_Low_Device_Setting>& d);
};

}  // namespace hd
