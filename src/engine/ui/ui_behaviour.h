#pragma once
// Base of the UI's components. Those that take the pointer (buttons, sliders, on-screen
// controls) override the pointer calls; the UI system routes each pointer to one of them.
#include "../component.h"
#include "rect.h"

namespace hd {

struct PointerEvent {
    int id = 0;     // finger or mouse
    Vec2 position;  // screen pixels
    Vec2 delta;     // since the previous call for this pointer
    Vec2 press_position;
    Frame frame;  // the receiving element's rectangle and scale now
};

// What the layout needs to know of a component without casting to each kind.
enum class UiRole { Other, Rect, Graphic, Group, Canvas, Scroll, Safe };

class UiBehaviour : public Component {
public:
    virtual UiRole ui_role() const { return UiRole::Other; }
    virtual bool takes_pointer() const { return false; }
    // Drags stay here; otherwise a drag past the threshold goes to the enclosing scroll view.
    virtual bool takes_drag() const { return false; }
    virtual void pointer_down(const PointerEvent&) {}
    virtual void pointer_drag(const PointerEvent&) {}
    virtual void pointer_up(const PointerEvent&, bool over_self) {}
    virtual void pointer_cancel() {}  // the pointer went elsewhere without an up

    // Hidden or disabled: the pointers it held are gone, even if it comes back before they move.
    // Overrides call this first.
    void OnDisable() override;
    static void describe(Describe<UiBehaviour>& d);

protected:
    UiBehaviour() = default;  // only as one of the UI's components
};

}  // namespace hd
