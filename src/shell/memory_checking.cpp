/*
 * Sets a process-wide flag at Start by comparing system memory with a strict limit: exactly 2048
 * MB is not high-end.
 */
#include "shell/memory_checking.h"

#include "engine/describe.h"
#include "platform/device.h"

namespace hd {

bool Memory_Checking::Device_High = false;

void Memory_Checking::Start() { Device_High = device().system_memory_mb() > kHighEndAboveMb; }

void Memory_Checking::describe(Describe<Memory_Checking>& d) {
    d.base<Component>();
    d.static_field("Device_High", &Device_High);
}

}  // namespace hd
