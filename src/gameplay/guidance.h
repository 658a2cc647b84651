#pragma once
// Signposts the task at hand for a newcomer: a soft marker over the next thing to take or the
// place to put it, or, before any, the nearest door still to open; when that lies off the screen
// or behind her, a small arrow at the screen's edge points the way. Only while she plays, and
// never once the player turns it off (the saved "guidance", on by default).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace hd {

class Object;
class RectTransform;
class Text;

class Guidance : public Component {
public:
    Ref<RectTransform> marker;  // centred on the target while it is on the screen
    Ref<RectTransform> arrow;   // at the edge while it is not
    Ref<Text> arrowGlyph;       // the arrow's label: one of eight arrows, the nearest way to it
    float edgeMargin = 90;      // reference pixels between the arrow and the screen's edge

    void Update() override;
    static void describe(Describe<Guidance>& d);

    // The target now: null when there is none or guidance is off.
    static Object* target(Vec3 from);

private:
    void hide();
};

}  // namespace hd
