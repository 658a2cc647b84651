#pragma once
// What lies over the edges of the screen and what keeps clear of it, as a phone's safe area
// keeps a game's buttons out of a notch. A ReservedArea marks an element (an advert banner on
// an overlay canvas) whose rectangle, while it shows, no safe area's contents may cover. A
// SafeArea lays its element's children out in the largest part of its rectangle that none of
// them covers, trimmed from the edges they stand on; the element's own picture (a backdrop, a
// dim) keeps the whole, and so does a child whose RectTransform keeps `whole_area`.
#include <vector>

#include "ui_behaviour.h"

namespace hd {

class SafeArea : public UiBehaviour {
public:
    UiRole ui_role() const override { return UiRole::Safe; }
    // Reference pixels the contents need at full size, as a block centred on the element: they
    // shrink to fit a smaller part (or screen), trims are weighed first by how little they shrink
    // them, and the block stays centred on the element where it fits clear; (0, 0): never shrunk,
    // laid out in all the room left, trims weighed by that room.
    Vec2 min_size{0, 0};
    static void describe(Describe<SafeArea>& d);
};

class ReservedArea : public UiBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void describe(Describe<ReservedArea>& d);
};

// The frame the children of an element of frame `own` are laid out in, clear of `reserved`
// (screen rectangles): its rectangle less a trim from some edges, its scale shrunk as far as
// `min_size` needs. Each reserved rectangle over `own` is cleared by trimming one of the edges
// it touches (any edge when it touches none); of all ways, the one whose contents shrink least,
// then the one that keeps them nearest the centre, then the one that leaves the most room.
// Contents with a `min_size` are a block centred in the frame (a dialog's card): the frame is
// centred on `own` where that block fits there clear, else moved off centre only as far as it must.
Frame safe_frame(const Frame& own, Vec2 min_size, const std::vector<Rect>& reserved);

}  // namespace hd
