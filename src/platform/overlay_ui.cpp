#include "platform/overlay_ui.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace hd::overlay {

const Color kPaper{0.97f, 0.79f, 0.61f, 1};
const Color kInk{0.35f, 0.18f, 0.10f, 1};
const Color kCream{1.0f, 0.96f, 0.88f, 1};
const Color kBerry{0.85f, 0.39f, 0.42f, 1};
const Color kLeaf{0.31f, 0.54f, 0.24f, 1};
const Color kShade{0.12f, 0.07f, 0.04f, 0.86f};

Object* make(Object* parent, const std::string& name, const Place& p) {
    Engine& e = Engine::get();
    Object* o = parent ? e.create_object(name, parent->transform()) : e.create_object(name, nullptr, e.persistent_scene());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->pivot = p.pivot;
    rt->anchoredPosition = p.pos;
    rt->sizeDelta = p.size;
    return o;
}

Object* canvas_root(const std::string& name, int sort_order) {
    Object* root = make(nullptr, name, fill());
    auto* canvas = root->AddComponent<Canvas>();
    canvas->overlay = true;
    canvas->sortOrder = sort_order;
    // The whole reference area fits any screen, so three top banners fit side by side at 4:3.
    canvas->scaleMode = CanvasScale::Shrink;
    return root;
}

Image* image(Object* o, Color c, std::string picture, bool raycast) {
    auto* im = o->AddComponent<Image>();
    im->color = c;
    im->picture = std::move(picture);
    im->raycastTarget = raycast;
    return im;
}

Text* text(Object* o, const std::string& s, int size, Color c, TextAlignment a) {
    auto* t = o->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->alignment = a;
    return t;
}

Object* button(Object* parent, const std::string& name, const Place& p, const std::string& label, Color c,
               std::function<void()> click) {
    Object* b = make(parent, name, p);
    image(b, c, "", true);
    b->AddComponent<Button>()->onClick.AddListener([click = std::move(click)](const Value&) { click(); });
    text(make(b, "Label", fill()), label, 40, kCream);
    return b;
}

}  // namespace hd::overlay
