#pragma once
// Base of the on-screen controls: UI elements that feed the virtual axes and keys. A control
// that is inactive, disabled or in a group that is not interactable gives nothing.
#include "../ui/ui_behaviour.h"
#include "input_system.h"

namespace hd {

class OnScreenControl : public UiBehaviour {
public:
    bool usable() const;
    // Adds this frame's contribution; called once per frame while usable.
    virtual void feed(InputFrame& f) = 0;
    // Lets go of everything held, by pointer or device.
    virtual void release() = 0;

    bool takes_pointer() const override { return true; }
    bool takes_drag() const override { return true; }  // a finger on a control stays on it
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hd
