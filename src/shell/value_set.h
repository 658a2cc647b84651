#pragma once
// Holds a scroll bar and a scroll view for the scene; no behaviour of its own. Our scroll bars
// are sliders.
#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Slider;
class ScrollRect;

class ValueSet : public Component {
public:
    Ref<Slider> scrollbar;
    Ref<ScrollRect> scrollRect;

    static void describe(Describe<ValueSet>& d);
};

}  // namespace hd
