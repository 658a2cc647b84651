#pragma once
// What game code calls: Input::GetAxis("Horizontal"), Input::GetKeyDown(KeyCode::Space).
// Values are those of the current frame, as the on-screen controls gave them.
#include <string>
#include <string_view>

#include "key_code.h"

namespace hd {

template <class T> class Describe;

class Input {
public:
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }  // no smoothing to skip
    static bool GetKey(KeyCode k);      // held
    static bool GetKeyDown(KeyCode k);  // pressed this frame
    static bool GetKeyUp(KeyCode k);    // released this frame

    // For bindings and the driver: keys by name.
    static bool GetKeyNamed(std::string name);
    static bool GetKeyDownNamed(std::string name);
    static bool GetKeyUpNamed(std::string name);

    static void describe(Describe<Input>& d);
};

}  // namespace hd
