/*
 * Checks where laid-out rectangles land on the screen, in pixels counted from the bottom left
 * corner. Each test loads a small scene from inline JSON and compares screen_rect with numbers
 * worked out by hand, covering canvas scaling, local scale, scrolling and an object on no canvas.
 * The scaling test takes its screen size, scale mode and rectangle from a table; the others rely
 * on the fixture's 1920 by 1080 screen.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_test_fixture.h"

namespace hd::test {

using UiLayoutTest = UiTest;

struct ScaleCase {
    const char* name;
    int w, h;
    const char* mode;
    // Spliced unquoted into the scene text, so it must be a whole JSON object.
    const char* rect;
    Rect want;
};

class CanvasScaling : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, PlacesTheRectangleOnTheScreen) {
    const ScaleCase& c = GetParam();
    engine->set_screen_size(c.w, c.h);
    load(std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "scaleMode": ")") + c.mode +
         R"("}], "children": [{"name": "E", "rect": )" + c.rect + "}]}]}");
    Rect r = ui().screen_rect(get<RectTransform>("/Canvas/E"));
    // A scale such as 2/3 has no exact float, hence the tolerance.
    EXPECT_NEAR(r.x, c.want.x, 1e-3);
    EXPECT_NEAR(r.y, c.want.y, 1e-3);
    EXPECT_NEAR(r.w, c.want.w, 1e-3);
    EXPECT_NEAR(r.h, c.want.h, 1e-3);
}

// The offset is half the size, so the lower left corner lands on the screen's centre at either
// scale.
const char* kCentred = R"({"anchoredPosition": [100, 50], "sizeDelta": [200, 100]})";
const char* kCorner =
    R"({"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-20, 20], "sizeDelta": [300, 100]})";
// A size delta of -40 on a stretched rectangle leaves 20 units on each side, which is 40/3 pixels
// at 720p.
const char* kStretched = R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]})";

// MatchHeight scales by height / 1080, so at that height a change of width only moves the corner:
// 1440 - 20 - 300 = 1120. Shrink heeds the width too: 1440 / 1920 = 0.75 gives a width of 225, a
// margin of 15 and x = 1440 - 15 - 225 = 1200.
INSTANTIATE_TEST_SUITE_P(
    Ui, CanvasScaling,
    ::testing::Values(
        ScaleCase{"CentredAtReference", 1920, 1080, "MatchHeight", kCentred, {960, 540, 200, 100}},
        ScaleCase{"CentredAt720p", 1280, 720, "MatchHeight", kCentred, {640, 360, 200.0f * 2 / 3, 100.0f * 2 / 3}},
        ScaleCase{"CornerAtReference", 1920, 1080, "MatchHeight", kCorner, {1600, 20, 300, 100}},
        ScaleCase{"CornerOnAWideScreen", 2400, 1080, "MatchHeight", kCorner, {2080, 20, 300, 100}},
        ScaleCase{"CornerOn4By3MatchingHeight", 1440, 1080, "MatchHeight", kCorner, {1120, 20, 300, 100}},
        ScaleCase{"CornerOn4By3Shrinking", 1440, 1080, "Shrink", kCorner, {1200, 15, 225, 75}},
        ScaleCase{"StretchedAt720p",
                  1280,
                  720,
                  "MatchHeight",
                  kStretched,
                  {40.0f / 3, 40.0f / 3, 1280 - 80.0f / 3, 720 - 80.0f / 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiLayoutTest, LocalScaleShrinksAboutThePivotAndCarriesToChildren) {
    // A bar filled from its left edge, as a sprint bar is, with a marker at its right end.
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "transform": {"scale": [0.5, 1, 1]},
         "rect": {"pivot": [0, 0.5], "anchoredPosition": [-200, 0], "sizeDelta": [400, 20]},
         "children": [{"name": "End", "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [10, 10]}}]}]}]})");
    // The pivot, at 960 - 200 = 760, stays put while the width halves from 400 to 200.
    Rect bar = ui().screen_rect(get<RectTransform>("/Canvas/Bar"));
    EXPECT_EQ(bar, (Rect{760, 530, 200, 20}));
    // The marker is centred on the bar's scaled right end, 760 + 200 = 960, and is itself halved
    // to 5 wide, so x = 960 - 2.5.
    Rect end = ui().screen_rect(get<RectTransform>("/Canvas/Bar/End"));
    EXPECT_EQ(end, (Rect{957.5f, 535, 5, 10}));
}

TEST_F(UiLayoutTest, ScrollPositionSlidesTheContentAcrossTheView) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "View", "rect": {"sizeDelta": [400, 100]},
         "components": [{"type": "ScrollRect", "content": "/Canvas/View/Content", "scroll": 0.25}],
         "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [1200, 0]}}]}]}]})");
    // 800 pixels of overflow; a quarter of it is scrolled past.
    EXPECT_FLOAT_EQ(ui().screen_rect(get<RectTransform>("/Canvas/View/Content")).x, 760 - 200);
    ui().layout();
    // Without this flag the loop would pass even if no node matched.
    bool found = false;
    for (const UiNode& n : ui().nodes())
        if (n.object == obj("/Canvas/View/Content")) {
            found = true;
            EXPECT_FLOAT_EQ(n.frame.rect.x, 760 - 200) << "the draw list agrees with screen_rect";
        }
    EXPECT_TRUE(found);
    get<ScrollRect>("/Canvas/View")->set_scroll(1);
    EXPECT_FLOAT_EQ(ui().screen_rect(get<RectTransform>("/Canvas/View/Content")).x, 760 - 800);
}

TEST_F(UiLayoutTest, ObjectsOffEveryCanvasHaveNoRectangle) {
    load(R"({"objects": [{"name": "Loose", "rect": {}}]})");
    EXPECT_FALSE(ui().on_canvas(obj("/Loose")));
    EXPECT_EQ(ui().screen_rect(get<RectTransform>("/Loose")), Rect{});
}

}  // namespace hd::test
