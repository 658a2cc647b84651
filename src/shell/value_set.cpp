/*
 * Has no logic beyond exposing its two references as named fields of the component.
 */
#include "shell/value_set.h"

#include "engine/describe.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"

namespace hd {

void ValueSet::describe(Describe<ValueSet>& d) {
    d.base<Component>();
    d.field("scrollbar", &ValueSet::scrollbar).field("scrollRect", &ValueSet::scrollRect);
}

}  // namespace hd
