#pragma once
// An on-screen control drawn only for a finger: while the device used last is the mouse and
// keyboard or a gamepad, the images and labels of its object and children are not drawn. The
// control itself stays on, so a finger on its place still works (and brings it back at once),
// the keys and sticks still drive it, and a look area still captures the pointer.
#include "engine/component.h"

namespace hd {

class TouchControlsView : public Component {
public:
    void OnEnable() override { apply(); }
    void Update() override { apply(); }
    static void describe(Describe<TouchControlsView>& d);

private:
    void apply();
};

}  // namespace hd
