#pragma once
// Base of the widgets a player presses: buttons, toggles, sliders.
#include "ui_behaviour.h"

namespace hd {

class Selectable : public UiBehaviour {
public:
    bool interactable = true;

    // Interactable itself, active and enabled, and no enclosing group forbids it.
    bool is_interactable() const;
    void set_interactable(bool on) { interactable = on; }
    bool pressed() const { return pressed_; }

    bool takes_pointer() const override { return true; }
    void pointer_down(const PointerEvent&) override;
    void pointer_up(const PointerEvent&, bool over_self) override;
    void pointer_cancel() override { pressed_ = false; }
    void OnDisable() override {
        UiBehaviour::OnDisable();
        pressed_ = false;
    }

    static void describe(Describe<Selectable>& d);

protected:
    Selectable() = default;
    virtual void clicked() {}  // released over itself after a press, while interactable
    bool pressed_ = false;
};

}  // namespace hd
