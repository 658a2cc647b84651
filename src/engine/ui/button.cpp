/*
 * Lets code and the described "Click" operation run the click list, behind an interactable check
 * that clicked() does not make.
 */
#include "button.h"

#include "../describe.h"

namespace hd {

void Button::click() {
    if (is_interactable()) on_click.Invoke();
}

void Button::describe(Describe<Button>& d) {
    d.base<Selectable>();
    d.field("onClick", &Button::on_click).field("shortcut", &Button::shortcut);
    d.op("Click", &Button::click);
}

}  // namespace hd
