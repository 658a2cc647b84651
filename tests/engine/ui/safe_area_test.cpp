#include "engine/ui/safe_area.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_fixture.h"

namespace hd::test {

// Screen 1920 x 1080 at scale 1; the banners as an advert overlay places them.
const Frame kScreen{{0, 0, 1920, 1080}, {1, 1}};
const Rect kTopLeft{0, 1000, 512, 80}, kTop{704, 1000, 512, 80}, kTopRight{1408, 1000, 512, 80};
const Rect kBottomLeft{0, 0, 512, 80}, kBottomRight{1440, 0, 480, 400}, kMiddle{800, 400, 200, 200};

struct SafeCase {
    const char* name;
    std::vector<Rect> reserved;
    Vec2 min_size;
    Rect want;
    float scale;
    Frame own = kScreen;
};

class SafeFrame : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeFrame, TrimsTheEdgesThatLeaveTheMost) {
    const SafeCase& c = GetParam();
    Frame f = safe_frame(c.own, c.min_size, c.reserved);
    EXPECT_EQ(f.rect, c.want);
    EXPECT_NEAR(f.scale.x, c.scale, 1e-4);
    EXPECT_NEAR(f.scale.y, c.scale, 1e-4);
    for (const Rect& r : c.reserved) {
        Rect i = f.rect.intersect(r);
        EXPECT_FALSE(i.w > 0 && i.h > 0) << "covers a reserved rectangle";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ui, SafeFrame,
    ::testing::Values(SafeCase{"NothingReserved", {}, {0, 0}, {0, 0, 1920, 1080}, 1},
                      SafeCase{"OffTheElement", {{-600, 0, 500, 80}}, {0, 0}, {0, 0, 1920, 1080}, 1},
                      // Two small top banners: a strip off the top leaves more than both sides.
                      SafeCase{"TwoTopCorners", {kTopLeft, kTopRight}, {0, 0}, {0, 0, 1920, 1000}, 1},
                      SafeCase{"TopAndBottomLeft", {kTop, kBottomLeft}, {0, 0}, {0, 80, 1920, 920}, 1},
                      // The top-right banner and the rectangle below it: one trim of the right edge clears both.
                      SafeCase{"RightColumn", {kTopRight, kBottomRight}, {0, 0}, {0, 0, 1408, 1080}, 1},
                      // Contents as wide as the screen: the rectangle goes off the bottom instead.
                      SafeCase{"WideContents", {kBottomRight}, {1800, 0}, {0, 400, 1920, 680}, 1},
                      // Contents that fit nowhere shrink as little as they can, centred as near as they can be.
                      SafeCase{"ShrinksToFit", {kTopRight, kBottomRight}, {1600, 1000}, {0, 80, 1440, 920}, 0.9f},
                      // A dialog's block stays centred on the screen where it fits clear of the banners...
                      SafeCase{"DialogCentred", {kTopRight, kBottomRight}, {800, 600}, {512, 0, 896, 1080}, 1},
                      // ... and moves off the centre only as far as they make it.
                      SafeCase{"DialogNearTheCentre", {kTopRight, kBottomRight}, {1000, 700}, {440, 80, 1000, 920}, 1},
                      // A wide window: the room beside the banners is more than the block needs.
                      SafeCase{"DialogOnAWideScreen",
                               {{2048, 1000, 512, 80}, {2080, 0, 480, 400}},
                               {1060, 700},
                               {512, 0, 1536, 1080},
                               1,
                               Frame{{0, 0, 2560, 1080}, {1, 1}}},
                      SafeCase{"FloatingInTheMiddle", {kMiddle}, {0, 0}, {1000, 0, 920, 1080}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

using SafeAreaLayout = UiTest;

// A banner on an overlay canvas and a panel whose contents keep clear of it: its dim keeps the
// whole screen, as does a child marked so; taps reach the moved button where it is drawn.
TEST_F(SafeAreaLayout, ContentsKeepClearOfWhatIsReservedWhileItShows) {
    engine->set_screen_size(1920, 1080);
    load(R"({"objects": [
      {"name": "Game", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image"}, {"type": "SafeArea"}], "children": [
          {"name": "Quit", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                    "anchoredPosition": [-40, -40], "sizeDelta": [220, 110]},
           "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "Dim", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "wholeArea": true},
           "components": [{"type": "Image", "raycastTarget": false}]}]}]},
      {"name": "Overlay", "components": [{"type": "Canvas", "overlay": true}], "children": [
        {"name": "Banner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [512, 80]},
         "components": [{"type": "Image"}, {"type": "ReservedArea"}]}]}]})");
    ui().layout();
    EXPECT_EQ(ui().screen_rect(get<RectTransform>("/Game/Panel")), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(ui().screen_rect(get<RectTransform>("/Game/Panel/Dim")), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(ui().screen_rect(get<RectTransform>("/Game/Panel/Quit")), (Rect{1660, 850, 220, 110}));
    EXPECT_EQ(tap("/Game/Panel/Quit"), obj("/Game/Panel/Quit"));
    // The layout's entries and the read-out agree.
    for (const UiNode& n : ui().nodes())
        if (n.object == obj("/Game/Panel/Quit")) { EXPECT_EQ(n.frame.rect, (Rect{1660, 850, 220, 110})); }

    obj("/Overlay/Banner")->set_active(false);
    ui().layout();
    EXPECT_EQ(ui().screen_rect(get<RectTransform>("/Game/Panel/Quit")), (Rect{1660, 930, 220, 110}));
}

}  // namespace hd::test
