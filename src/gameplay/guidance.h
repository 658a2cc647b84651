#pragma once
// Signposts the task at hand for a newcomer: a soft marker over the next thing to take or the
// place to put it, else the place to walk to (a zone of the level), else the nearest door still
// to open; a shut door on the way to any of them is signposted first. A target behind a wall
// is not ringed through it: the doorway to take is. When the target lies off the screen or
// behind her, a small arrow at the screen's edge points the way. Nothing while she
// stands in the zone, only while she plays, and never once the player turns it off (the saved
// "guidance", on by default).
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
    Ref<Text> arrow_glyph;      // the arrow's label: one of eight arrows, the nearest way to it
    float edge_margin = 90;     // reference pixels between the arrow and the screen's edge
    Ref<Object> shown;          // what it signposts now (null when nothing); written by Update

    void Update() override;
    static void describe(Describe<Guidance>& d);

    // The target now: null when there is none or guidance is off.
    static Object* target(Vec3 from);

private:
    void hide();
};

}  // namespace hd
