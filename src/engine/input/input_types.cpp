/*
 * Registers the on-screen controls, Input and DeviceText under the names given here; the static
 * flag makes every later call return at once.
 */
#include "input_types.h"

#include "../describe.h"
#include "control_button.h"
#include "device_text.h"
#include "input.h"
#include "joystick.h"
#include "look_area.h"

namespace hd {

void register_input_types() {
    static bool done = false;
    if (done) return;
    done = true;
    register_type<Joystick>("Joystick");
    register_type<LookArea>("LookArea");
    register_type<ControlButton>("ControlButton");
    register_type<Input>("Input");
    register_type<DeviceText>("DeviceText");
}

}  // namespace hd
