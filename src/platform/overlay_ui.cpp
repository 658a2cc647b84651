/*
 * Builds screens out of UI objects made in code. Each object comes from make, which gives it a
 * RectTransform laid out by a Place; canvas_root adds the canvas that the others hang below, and
 * image and text each add one graphic to an object that already exists. button combines these into
 * a picture, a click listener and a label child.
 */
#include "platform/overlay_ui.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"

namespace hd::overlay {

const Color kPaper{0.97f, 0.79f, 0.61f, 1};
const Color kInk{0.35f, 0.18f, 0.10f, 1};
const Color kCream{1.0f, 0.96f, 0.88f, 1};
const Color kBerry{0.85f, 0.39f, 0.42f, 1};
const Color kLeaf{0.31f, 0.54f, 0.24f, 1};
// Partly transparent, so what lies behind the shade still shows faintly.
const Color kShade{0.12f, 0.07f, 0.04f, 0.86f};

Object* make(Object* parent, const std::string& name, const Place& p) {
    // Without a parent the object goes into the persistent scene, which is how canvas_root makes
    // its root.
    Engine& e = Engine::get();
    Object* o =
        parent ? e.create_object(name, parent->transform()) : e.create_object(name, nullptr, e.persistent_scene());
    auto* rt = o->add_component<RectTransform>();
    rt->anchor_min = p.anchor_min;
    rt->anchor_max = p.anchor_max;
    rt->pivot = p.pivot;
    rt->anchored_position = p.pos;
    rt->size_delta = p.size;
    return o;
}

Object* keep_clear(Object* o, Vec2 block, bool whole) {
    o->add_component<SafeArea>()->min_size = block;
    // The RectTransform is used unchecked, so `o` must have one, as objects from make do.
    if (whole) o->get_component<RectTransform>()->whole_area = true;
    return o;
}

Object* canvas_root(const std::string& name, int sort_order) {
    Object* root = make(nullptr, name, fill());
    auto* canvas = root->add_component<Canvas>();
    canvas->overlay = true;
    canvas->sort_order = sort_order;
    // The whole reference area fits any screen, so three top banners fit side by side at 4:3.
    canvas->scale_mode = CanvasScale::Shrink;
    return root;
}

Image* image(Object* o, Color c, std::string picture, bool raycast) {
    auto* im = o->add_component<Image>();
    im->color = c;
    im->picture = std::move(picture);
    im->raycast_target = raycast;
    return im;
}

Text* text(Object* o, const std::string& s, int size, Color c, TextAlignment a) {
    auto* t = o->add_component<Text>();
    t->text = s;
    t->font_size = size;
    t->color = c;
    t->alignment = a;
    return t;
}

Object* button(Object* parent, const std::string& name, const Place& p, const std::string& label, Color c,
               std::function<void()> click) {
    Object* b = make(parent, name, p);
    // The background is the raycast target; the label's text is a separate child.
    image(b, c, "", true);
    // The listener owns `click`, so whatever it captured by reference must outlive the button. It
    // must not be empty, as calling an empty std::function throws. The event's value is dropped.
    b->add_component<Button>()->on_click.add_listener([click = std::move(click)](const Value&) { click(); });
    text(make(b, "Label", fill()), label, 40, kCream);
    return b;
}

}  // namespace hd::overlay
