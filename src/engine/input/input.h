#pragma once
// What game code calls: Input::get_axis("Horizontal"), Input::get_key_down(KeyCode::Space).
// Values are those of the current frame, as the on-screen controls gave them.
#include <string>
#include <string_view>

#include "key_code.h"

namespace hd {

template <class T>
class Describe;

class Input {
public:
    static float get_axis(std::string_view name);
    static float get_axis_raw(std::string_view name) { return get_axis(name); }  // no smoothing to skip
    static bool get_key(KeyCode k);                                              // held
    static bool get_key_down(KeyCode k);                                         // pressed this frame
    static bool get_key_up(KeyCode k);                                           // released this frame

    // For bindings and the driver: keys by name.
    static bool get_key_named(std::string name);
    static bool get_key_down_named(std::string name);
    static bool get_key_up_named(std::string name);

    static void describe(Describe<Input>& d);
};

}  // namespace hd
