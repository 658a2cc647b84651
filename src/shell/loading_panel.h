#pragma once
// The loading overlay's percentage: mirrors the fill of the bar (which the scene animates) as
// whole-number digits, polling from 0.3 s after the overlay appears until the bar is 99 % full.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Image;
class Text;

class LoadingPanel : public Component {
public:
    Ref<Text> LoadingPercentage;
    Ref<Image> LoadingSlider;

    void OnEnable() override;
    void Percentage();

    // What the label shows for a fill: "100" above 0.98, otherwise the nearest whole percent
    // (halves to the even neighbour).
    static std::string percentage_text(float fill);
    // Whether the poll goes on after showing this fill: below 0.99.
    static bool keeps_polling(float fill);

    static void describe(Describe<LoadingPanel>& d);
};

}  // namespace hd
