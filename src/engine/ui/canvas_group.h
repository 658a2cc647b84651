#pragma once
// An opacity group: fades, disables and lets the pointer through a whole subtree.
#include "ui_behaviour.h"

namespace hd {

class Object;

class CanvasGroup : public UiBehaviour {
public:
    UiRole ui_role() const override { return UiRole::Group; }
    float alpha = 1;            // multiplies the subtree's opacity; at 0 it takes no pointer
    bool interactable = true;   // false: the subtree's buttons, toggles and controls ignore the pointer
    bool blocksRaycasts = true; // false: the pointer passes through the subtree

    void SetAlpha(float a);
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }
    static void describe(Describe<CanvasGroup>& d);
};

// False when a group on `o` or an ancestor is not interactable.
bool groups_allow_interaction(const Object* o);

}  // namespace hd
