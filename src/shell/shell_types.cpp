/*
 * Binds each shell component class to a string spelled like the class; nothing in the code ties
 * the two together, so renaming a class leaves its string as it was.
 */
#include "shell/shell_types.h"

#include "engine/describe.h"
#include "shell/high_low_device_setting.h"
#include "shell/loading_panel.h"
#include "shell/material_rotator.h"
#include "shell/memory_checking.h"
#include "shell/splash_scr.h"
#include "shell/value_set.h"

namespace hd {

void register_shell_types() {
    register_type<SplashScr>("SplashScr");
    register_type<LoadingPanel>("LoadingPanel");
    register_type<Memory_Checking>("Memory_Checking");
    register_type<High_Low_Device_Setting>("High_Low_Device_Setting");
    register_type<MaterialRotator>("MaterialRotator");
    register_type<ValueSet>("ValueSet");
}

}  // namespace hd
