#pragma once
// The root of a UI tree: laid out in reference pixels (1920 x 1080) scaled to the screen.
#include "../enum_names.h"
#include "ui_behaviour.h"

namespace hd {

enum class CanvasScale {
    MatchHeight,  // reference height fills the screen height; wider screens show more width
    Shrink,       // the smaller of the width and height factors: the whole reference area fits
};
template <>
struct EnumNames<CanvasScale> {
    static constexpr std::pair<CanvasScale, const char*> list[] = {{CanvasScale::MatchHeight, "MatchHeight"},
                                                                   {CanvasScale::Shrink, "Shrink"}};
};
template <>
struct Codec<CanvasScale> : NamedEnumCodec<CanvasScale> {};

class Canvas : public UiBehaviour {
public:
    UiRole ui_role() const override { return UiRole::Canvas; }
    Vec2 reference_resolution{1920, 1080};
    CanvasScale scale_mode = CanvasScale::MatchHeight;
    int sort_order = 0;    // higher draws above and takes the pointer first
    bool overlay = false;  // above every canvas that is not an overlay, whatever their order

    // Screen pixels per reference pixel on a screen of w x h.
    float scale_factor(int w, int h) const;
    // Draw order between canvases: overlay, sort order, then creation.
    bool draws_before(const Canvas& other) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void describe(Describe<Canvas>& d);

private:
    long long sequence_ = 0;
};

}  // namespace hd
