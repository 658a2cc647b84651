/*
 * Registers each UI component class under the name given as its string, in one guarded pass.
 */
#include "ui_types.h"

#include "../describe.h"
#include "button.h"
#include "canvas.h"
#include "canvas_group.h"
#include "graphic.h"
#include "rect_transform.h"
#include "safe_area.h"
#include "scroll_rect.h"
#include "slider.h"
#include "toggle.h"

namespace hd {

void register_ui_types() {
    // Kept for the life of the program and set before the first registration, so a second call
    // returns at once and no type is entered twice. There is no lock around the flag.
    static bool done = false;
    if (done) return;
    done = true;
    register_type<UiBehaviour>("UiBehaviour");
    register_type<RectTransform>("RectTransform");
    register_type<Canvas>("Canvas");
    register_type<CanvasGroup>("CanvasGroup");
    register_type<Graphic>("Graphic");
    register_type<Image>("Image");
    register_type<Text>("Text");
    register_type<Selectable>("Selectable");
    register_type<Button>("Button");
    register_type<Toggle>("Toggle");
    register_type<Slider>("Slider");
    register_type<ScrollRect>("ScrollRect");
    register_type<SafeArea>("SafeArea");
    register_type<ReservedArea>("ReservedArea");
}

}  // namespace hd
