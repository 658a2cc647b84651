/*
 * Holds the group's clamped alpha setter, its described fields, and the check that looks for a
 * blocking group above an object.
 */
#include "canvas_group.h"

#include <algorithm>

#include "../describe.h"
#include "../object.h"

namespace hd {

void CanvasGroup::set_alpha(float a) { alpha = std::clamp(a, 0.0f, 1.0f); }

// One enabled group that is not interactable, anywhere from the object to its root, decides the
// answer; an interactable group nested inside it cannot lift that. A null object has no groups and
// gives true.
bool groups_allow_interaction(const Object* o) {
    for (const Transform* t = o ? o->transform() : nullptr; t; t = t->parent())
        for (auto* g : t->object()->get_components<CanvasGroup>())
            if (g->alive() && g->enabled() && !g->interactable) return false;
    return true;
}

void CanvasGroup::describe(Describe<CanvasGroup>& d) {
    d.base<UiBehaviour>();
    d.field("alpha", &CanvasGroup::alpha).field("interactable", &CanvasGroup::interactable);
    d.field("blocksRaycasts", &CanvasGroup::blocks_raycasts);
    d.op("SetAlpha", &CanvasGroup::set_alpha).op("SetInteractable", &CanvasGroup::set_interactable);
    d.op("SetBlocksRaycasts", &CanvasGroup::set_blocks_raycasts);
}

}  // namespace hd
