/*
 * Presses and drags on small canvases, checking which object takes the pointer and whether a
 * button's click gets through. The scenes are assembled from JSON pieces, and each button's
 * onClick changes the counter of a Recorder, so the counter tells how often and which button
 * fired. A tap returns the object hit, which is a separate question from whether that object or a
 * parent handles it. The later tests cover release, hiding during a press, scrolling by drag and
 * clipping.
 */
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_test_fixture.h"

namespace hd::test {

using UiHitTest = UiTest;

// A button that pings the counter, and whatever a case puts around it.
std::string button_scene(const std::string& play_extra, const std::string& after_play, const std::string& more_roots) {
    // The three pieces go in as raw text: play_extra after Play's Button component, after_play
    // among the canvas children behind Play, and more_roots beside the canvas. Each must be empty
    // or start with a comma, or the JSON breaks.
    return R"({"objects": [
        {"name": "Counter", "components": [{"type": "Recorder"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Play", "rect": {"sizeDelta": [300, 100]},
             "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Counter:Recorder", "call": "Ping"}]})" +
           play_extra + R"(],
             "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           "components": [{"type": "Text", "text": "Play"}]}]})" +
           after_play + "]}" + more_roots + "]}";
}

// Anchors from 0 to 1 with a zero sizeDelta stretch it over the whole canvas. As a later sibling
// of Play it lies on top.
const char* kOverlay = R"(, {"name": "Overlay", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                             "components": [{"type": "Image", "color": [0, 0, 0, 0.6]}]})";

TEST_F(UiHitTest, AButtonUnderAnActiveOverlayCannotBeTappedUntilTheOverlayIsHidden) {
    load(button_scene("", kOverlay, ""));
    auto* counter = get<Recorder>("/Counter");
    // The overlay has no handler of its own and still takes the press, which does not fall through
    // to the button beneath.
    EXPECT_EQ(tap("/Canvas/Play"), obj("/Canvas/Overlay"));
    EXPECT_EQ(counter->counter, 0);
    obj("/Canvas/Overlay")->set_active(false);
    EXPECT_EQ(tap("/Canvas/Play"), obj("/Canvas/Play"));
    EXPECT_EQ(counter->counter, 1);
}

struct TapCase {
    // Becomes part of the test's name, where GoogleTest allows no spaces or punctuation.
    const char* name;
    std::string play_extra, after_play, more_roots;
    // The counter expected after one tap: 1 if the button got it, 0 if not.
    int clicks;
};

class TapThrough : public UiTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapThrough, ClicksOnlyWhenNothingCoversOrDisablesTheButton) {
    const TapCase& c = GetParam();
    load(button_scene(c.play_extra, c.after_play, c.more_roots));
    tap("/Canvas/Play");
    EXPECT_EQ(get<Recorder>("/Counter")->counter, c.clicks);
}

// The same full-canvas overlay with the components left to the case, so only they decide whether
// it blocks.
std::string overlay_with(const std::string& components) {
    return R"(, {"name": "Overlay", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [)" +
           components + "]}";
}
// A second root canvas whose Cover sits over the button. canvas_fields continues the Canvas
// component, so it also needs a leading comma unless empty.
std::string canvas_with_overlay(const std::string& canvas_fields) {
    return R"(, {"name": "Other", "components": [{"type": "Canvas")" + canvas_fields +
           R"(}], "children": [{"name": "Cover", "components": [{"type": "Image"}]}]})";
}

// Two kinds of invisible differ: a CanvasGroup with alpha 0 lets the pointer through, while an
// Image with a transparent color still blocks. Between canvases the higher sortOrder wins, a tie
// goes to the later canvas, and an overlay canvas beats an ordinary one even at -5. A disabled
// image or canvas takes no part. In the last case nothing covers the button; its own group refuses
// the click.
INSTANTIATE_TEST_SUITE_P(
    Ui, TapThrough,
    ::testing::Values(
        TapCase{"NothingInTheWay", "", "", "", 1},
        TapCase{"HiddenOverlay", "", R"(, {"name": "Overlay", "active": false, "components": [{"type": "Image"}]})", "",
                1},
        TapCase{"OverlayThatIsNoRaycastTarget", "", overlay_with(R"({"type": "Image", "raycastTarget": false})"), "",
                1},
        TapCase{"OverlayInAGroupLettingThePointerThrough", "",
                overlay_with(R"({"type": "Image"}, {"type": "CanvasGroup", "blocksRaycasts": false})"), "", 1},
        TapCase{"OverlayFadedOutByItsGroup", "",
                overlay_with(R"({"type": "Image"}, {"type": "CanvasGroup", "alpha": 0})"), "", 1},
        TapCase{"InvisibleImageStillBlocks", "", overlay_with(R"({"type": "Image", "color": [0, 0, 0, 0]})"), "", 0},
        TapCase{"OverlayWithDisabledImage", "", overlay_with(R"({"type": "Image", "enabled": false})"), "", 1},
        TapCase{"CanvasBelow", "", "", canvas_with_overlay(R"(, "sortOrder": -1)"), 1},
        TapCase{"CanvasAbove", "", "", canvas_with_overlay(R"(, "sortOrder": 1)"), 0},
        TapCase{"LaterCanvasOfTheSameOrder", "", "", canvas_with_overlay(""), 0},
        TapCase{"OverlayCanvasDespiteALowerOrder", "", "", canvas_with_overlay(R"(, "sortOrder": -5, "overlay": true)"),
                0},
        TapCase{"DisabledCanvasAbove", "", "", canvas_with_overlay(R"(, "sortOrder": 1, "enabled": false)"), 1},
        TapCase{"InAGroupThatIsNotInteractable", R"(, {"type": "CanvasGroup", "interactable": false})", "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiHitTest, NotInteractableButtonsAndGroupsIgnoreTaps) {
    load(button_scene("", "", ""));
    auto* counter = get<Recorder>("/Counter");
    auto* play = get<Button>("/Canvas/Play");
    // Set on the button alone, so its image can still be hit while the click is refused.
    play->interactable = false;
    tap("/Canvas/Play");
    EXPECT_EQ(counter->counter, 0);
    play->interactable = true;
    play->set_enabled(false);  // its image still takes the press, and nothing handles it
    EXPECT_EQ(tap("/Canvas/Play"), obj("/Canvas/Play"));
    EXPECT_EQ(counter->counter, 0);
    play->set_enabled(true);
    // Text is no raycast target unless told to be, which is why the earlier taps on Play's centre
    // returned Play and not its label.
    get<Text>("/Canvas/Play/Label")->raycast_target = true;  // a press on the label goes up to its button
    EXPECT_EQ(tap("/Canvas/Play"), obj("/Canvas/Play/Label"));
    EXPECT_EQ(counter->counter, 1);
}

TEST_F(UiHitTest, AClickNeedsTheReleaseOverTheButton) {
    load(button_scene("", "", ""));
    auto* counter = get<Recorder>("/Counter");
    Vec2 on = ui().centre_of(obj("/Canvas/Play")), off{100, 100};
    // The same pointer id runs through press, move and release, which ties them into one gesture.
    device().pointer_down(1, on);
    device().pointer_move(1, off);
    device().pointer_up(1, off);
    EXPECT_EQ(counter->counter, 0);
    device().pointer_down(1, on);
    device().pointer_move(1, off);
    // Leaving the button does not cancel the press: coming back before the release still counts as
    // a click.
    device().pointer_move(1, on);
    device().pointer_up(1, on);
    EXPECT_EQ(counter->counter, 1);
    device().pointer_down(1, on);
    obj("/Canvas/Play")->set_active(false);  // hidden while pressed: the press is lost
    // Showing the button again before the release does not bring the press back, so the counter
    // stays at 1.
    obj("/Canvas/Play")->set_active(true);
    device().pointer_up(1, on);
    EXPECT_EQ(counter->counter, 1);
}

// The view is 400 wide and its content 1200, which leaves 800 to scroll. First sits at the
// content's left end and Last at its right, so only First is in view at the start. First adds 1 to
// the counter and Last adds 100, so the sum tells which was clicked.
const char* kLevelList = R"({"objects": [
    {"name": "Counter", "components": [{"type": "Recorder"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "View", "rect": {"sizeDelta": [400, 100]}, "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "/Canvas/View/Content"}],
         "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [1200, 0]},
            "children": [
                {"name": "First", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [200, 80]},
                 "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Counter:Recorder", "call": "Ping"}]}]},
                {"name": "Last", "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "sizeDelta": [200, 80]},
                 "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Counter:Recorder", "call": "Add", "arg": 100}]}]}]}]}]}]})";

TEST_F(UiHitTest, DraggingFromAButtonScrollsItsListInsteadOfClicking) {
    load(kLevelList);
    auto* view = get<ScrollRect>("/Canvas/View");
    Vec2 p = ui().centre_of(obj("/Canvas/View/Content/First"));
    device().pointer_down(1, p);
    // Moving left pulls the content along; 200 of 800 gives a scroll of 0.25, where 0 is the left
    // end and 1 the right.
    device().pointer_move(1, p - Vec2{100, 0});
    device().pointer_move(1, p - Vec2{200, 0});
    device().pointer_up(1, p - Vec2{200, 0});
    EXPECT_FLOAT_EQ(view->scroll, 0.25f) << "the content followed the finger by 200 of its 800 pixels of overflow";
    EXPECT_EQ(get<Recorder>("/Counter")->counter, 0);
}

TEST_F(UiHitTest, TheViewClipsTheListsButtons) {
    load(kLevelList);
    auto* counter = get<Recorder>("/Counter");
    // Last is centred 1100 from the content's left edge, far beyond the 400 that the view shows.
    Vec2 last = ui().centre_of(obj("/Canvas/View/Content/Last"));
    EXPECT_EQ(device().tap(last), nullptr) << "outside the view nothing takes the tap";
    // A full scroll shifts the content by 800, which brings the centre of Last to 300, inside the
    // view.
    get<ScrollRect>("/Canvas/View")->set_scroll(1);
    tap("/Canvas/View/Content/Last");
    EXPECT_EQ(counter->counter, 100);
}

}  // namespace hd::test
