#pragma once
// Virtual axes and key codes, fed by the on-screen controls.

namespace hd {

class InputSystem {
public:
    void begin_frame();  // pressed / released edges for this frame
};

}  // namespace hd
