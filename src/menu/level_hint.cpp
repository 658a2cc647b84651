#include "menu/level_hint.h"

#include <algorithm>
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
#include "save/prefab_data.h"

namespace hd {

void LevelHint::Update() {
    MenuScript* menu = MenuScript::Instance.get();
    auto* rt = object()->get_component<RectTransform>();
    Transform* up = transform()->parent();
    if (!menu || !rt || !up || menu->ui.level.empty()) return;
    const int L = std::clamp(Prefab_Data::Level_Get(), 0, int(menu->ui.level.size()) - 1);
    UiSystem& ui = Engine::get().ui();
    auto target = ui.frame_of(menu->ui.level[size_t(L)].get());
    auto parent = ui.placement_frame_of(object());  // a safe area may keep it to part of its parent
    if (!target || !parent || parent->scale.x <= 0) return;
    const Vec2 at = target->rect.centre();
    rt->anchored_position.x = (at.x - parent->rect.centre().x) / parent->scale.x;
    bool seen = true;
    if (ScrollRect* view = menu->ui.levelScrollRect.get())
        if (auto vf = ui.frame_of(view->object())) seen = at.x >= vf->rect.x && at.x <= vf->rect.x + vf->rect.w;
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
