#pragma once
// An opacity group: fades, disables and lets the pointer through a whole subtree.
#include "ui_behaviour.h"

namespace hd {

class Object;

class CanvasGroup : public UiBehaviour {
public:
    UiRole ui_role() const override { return UiRole::Group; }
    float alpha = 1;              // multiplies the subtree's opacity; at 0 it takes no pointer
    bool interactable = true;     // false: the subtree's buttons, toggles and controls ignore the pointer
    bool blocks_raycasts = true;  // false: the pointer passes through the subtree

    void set_alpha(float a);
    void set_interactable(bool on) { interactable = on; }
    void set_blocks_raycasts(bool on) { blocks_raycasts = on; }
    static void describe(Describe<CanvasGroup>& d);
};

// False when a group on `o` or an ancestor is not interactable.
bool groups_allow_interaction(const Object* o);

}  // namespace hd
