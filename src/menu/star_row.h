#pragma once
// A row of stars that tells how well a level went: the first `count` of its images lit, the rest
// dimmed. A row with a level index shows that level's best as saved (the level list); the
// complete panel's row has none and is told the stars the level just earned.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace hd {

class Image;

class Star_Row : public Component {
public:
    std::vector<Ref<Image>> stars;
    int level = -1;  // -1: the owner shows the count
    Color lit{1.0f, 0.78f, 0.18f, 1};
    Color unlit{0.55f, 0.52f, 0.5f, 0.45f};

    void OnEnable() override;
    void Show(int count);
    int shown() const { return shown_; }

    static void describe(Describe<Star_Row>& d);

private:
    int shown_ = 0;
};

}  // namespace hd
