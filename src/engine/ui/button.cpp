#include "button.h"

#include "../describe.h"

namespace hd {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::describe(Describe<Button>& d) {
    d.base<Selectable>();
    d.field("onClick", &Button::onClick).field("shortcut", &Button::shortcut);
    d.op("Click", &Button::Click);
}

}  // namespace hd
