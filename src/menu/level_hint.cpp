/*
 * On every update, lines the hint up with the current level's button, hides it while that button
 * is outside the list's view, and rewrites its wording. The level comes from the menu's
 * LevelSelect; if a frame or object it needs is absent, the update leaves the hint as it was.
 */
#include "menu/level_hint.h"

#include <string>

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/input/device_text.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "menu/menu_script.h"

namespace hd {

void LevelHint::Update() {
    MenuScript* menu = MenuScript::Instance.get();
    auto* rt = object()->get_component<RectTransform>();
    Transform* up = transform()->parent();
    if (!menu || !rt || !up) return;
    const LevelSelect& levels = menu->levels();
    const int L = levels.current();
    if (L < 0) return;
    UiSystem& ui = Engine::get().ui();
    auto target = ui.frame_of(levels.button(L));
    auto parent = ui.placement_frame_of(object());  // a safe area may keep it to part of its parent
    if (!target || !parent || parent->scale.x <= 0) return;
    const Vec2 at = target->rect.centre();
    // Frame distances become the parent's own units: a button at 600, a parent centred on 400 and
    // a scale of 2 give 100.
    rt->anchored_position.x = (at.x - parent->rect.centre().x) / parent->scale.x;
    bool seen = true;
    if (ScrollRect* view = levels.list())
        if (auto vf = ui.frame_of(view->object())) seen = at.x >= vf->rect.x && at.x <= vf->rect.x + vf->rect.w;
    // Just the alpha changes, so the object stays active and can reappear after scrolling.
    if (auto* g = object()->get_component<CanvasGroup>()) g->alpha = seen ? 1.0f : 0.0f;
    const std::string n = std::to_string(L + 1);
    for (Transform* c : transform()->children())
        if (auto* words = c->object()->get_component<DeviceText>()) {
            words->touch = "Tap level " + n + " to play!";
            words->keyboard = "Click level " + n + " to play!";
            words->gamepad = "Choose level " + n + " to play!";
        }
}

void LevelHint::describe(Describe<LevelHint>& d) { d.base<Component>(); }

}  // namespace hd
