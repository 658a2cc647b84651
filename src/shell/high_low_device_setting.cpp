/*
 * At Start, switches on the listed objects if the static high-end flag is already set; the flag is
 * read just once, so a later change does nothing here unless Object_on is called.
 */
#include "shell/high_low_device_setting.h"

#include "engine/describe.h"
#include "engine/object.h"
#include "shell/memory_checking.h"

namespace hd {

void High_Low_Device_Setting::Start() {
    if (Memory_Checking::Device_High) Object_on();
}

void High_Low_Device_Setting::Object_on() {
    for (const Ref<Object>& o : Objects) {
        if (!o) return;
        o->set_active(true);
    }
}

void High_Low_Device_Setting::describe(Describe<High_Low_Device_Setting>& d) {
    d.base<Component>();
    d.field("Objects", &High_Low_Device_Setting::Objects);
    d.op("Object_on", &High_Low_Device_Setting::Object_on);
}

}  // namespace hd
