#pragma once
// A one-time memory test: devices with more than 2 GB of system memory count as high-end for
// the rest of the process, whatever scene asks later.
#include "engine/component.h"

namespace hd {

class Memory_Checking : public Component {
public:
    static constexpr int kHighEndAboveMb = 2048;
    static bool Device_High;

    void Start() override;

    static void describe(Describe<Memory_Checking>& d);
};

}  // namespace hd
