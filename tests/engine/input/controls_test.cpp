/*
 * Drives the on-screen controls the way a player does: each test sends key, mouse or finger events
 * to the device, runs a frame, and reads the outcome through Input's axis and key queries. Input
 * answers for the controls of the loaded scene rather than for the device, so hiding a stick,
 * button or look area changes the result although the device still reports the same key or finger.
 * The order is event, then frame, then query, because a query shows what the last frame made of
 * the events. The press and release edges are one parameterised test, run by device key and by
 * finger over the same steps.
 */
#include "engine/input/control_button.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_test_fixture.h"

namespace hd::test {

// The gameplay screen's controls: a stick bottom left, a look area on the right half,
// jump and sprint buttons.
const char* kControls = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Stick", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 300], "sizeDelta": [300, 300]},
     "components": [{"type": "Image"}, {"type": "Joystick", "handle": "/Canvas/Stick/Knob"}],
     "children": [{"name": "Knob", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}]},
    {"name": "Look", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "LookArea", "sensitivity": 0.1}]},
    {"name": "Jump", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-200, 200], "sizeDelta": [150, 150]},
     "components": [{"type": "Image"}, {"type": "ControlButton", "key": "Space"}]},
    {"name": "Sprint", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-400, 200], "sizeDelta": [150, 150]},
     "components": [{"type": "Image"}, {"type": "ControlButton", "key": "LeftShift"}]}]}]})";

// SetUp loads the scene but runs no frame after it, so a test calls frames itself before it
// expects a control to answer.
class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        load(kControls);
    }
    // The centre is in the same coordinates as the pointer events, so a test can add an offset in
    // pixels to it.
    Vec2 centre(const std::string& path) { return ui().centre_of(obj(path)); }
};

TEST_F(ControlsTest, HidingTheJoystickZeroesHorizontalWhileAKeyIsHeld) {
    device().key(KeyCode::D, true);
    frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 1);
    // D stays down through all of this. The zero comes from the hidden stick alone, and the 1 at
    // the end needs no second key event.
    obj("/Canvas/Stick")->set_active(false);
    frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 0);
    obj("/Canvas/Stick")->set_active(true);
    frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 1) << "the key still held pushes the stick once it is back";
}

TEST_F(ControlsTest, MovementKeysPushTheStickPerAxis) {
    device().key(KeyCode::W, true);
    device().key(KeyCode::RightArrow, true);
    frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 1);
    EXPECT_EQ(Input::get_axis("Vertical"), 1) << "diagonal input is not normalised";
    // One right key is now held against two left keys. Each direction is either on or off, so the
    // sum is 1 - 1 = 0 and not 1 - 2 = -1.
    device().key(KeyCode::LeftArrow, true);
    device().key(KeyCode::A, true);
    frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 0) << "left and right cancel, however many keys";
    EXPECT_FALSE(Input::get_key(KeyCode::W)) << "movement keys are no key codes of their own";
}

TEST_F(ControlsTest, AFingerOnTheStickGivesItsOffsetWithinTheCircle) {
    Vec2 c = centre("/Canvas/Stick");
    device().pointer_down(1, c);
    // The stick is 300 wide, so the travel is 150 and an offset of 75 gives 75 / 150 = 0.5.
    device().pointer_move(1, c + Vec2{75, 0});  // half of the 150-pixel travel
    frames(1);
    EXPECT_FLOAT_EQ(Input::get_axis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(get<RectTransform>("/Canvas/Stick/Knob")->anchored_position.x, 75) << "the knob shows it";
    // Far outside the circle the offset is cut to length 1 and keeps its direction: 600 /
    // sqrt(600² + 600²) = 0.7071 on each axis. Keys held diagonally give 1 and 1 instead.
    device().pointer_move(1, c + Vec2{600, 600});
    frames(1);
    EXPECT_NEAR(Input::get_axis("Horizontal"), 0.70711f, 1e-4);
    EXPECT_NEAR(Input::get_axis("Vertical"), 0.70711f, 1e-4);
    // Off and on again with no frame between, and the finger never lifts. If the stick still
    // followed it, the move to 150 pixels would read 1.
    obj("/Canvas/Stick")->set_active(false);
    obj("/Canvas/Stick")->set_active(true);
    device().pointer_move(1, c + Vec2{150, 0});
    frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 0) << "hiding let go of the finger";
}

// One step is one frame: the action is sent before the frame, and the three flags are what the key
// queries must answer after it.
struct KeyStep {
    const char* action;  // "press", "release", "tap" or "" for none, by device key or by finger
    bool down, held, up;
};

// The same steps serve both kinds of input; finger picks the touch on the Jump button instead of
// the Space key.
struct KeyCase {
    const char* name;
    bool finger;
    std::vector<KeyStep> steps;
};

// ControlsTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class KeyEdges : public ControlsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyEdges, ComeOncePerPressAndRelease) {
    const KeyCase& c = GetParam();
    Vec2 jump = centre("/Canvas/Jump");
    // Both branches of a conditional must agree in type when one is void, hence the cast that
    // drops pointer_down's result.
    auto press = [&] { c.finger ? (void)device().pointer_down(2, jump) : device().key(KeyCode::Space, true); };
    auto release = [&] { c.finger ? device().pointer_up(2, jump) : device().key(KeyCode::Space, false); };
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const KeyStep& s = c.steps[i];
        std::string a = s.action;
        // A tap passes both conditions, so the press and the release reach the device before the
        // same frame.
        if (a == "press" || a == "tap") press();
        if (a == "release" || a == "tap") release();
        frames(1);
        EXPECT_EQ(Input::get_key_down(KeyCode::Space), s.down) << "frame " << i;
        EXPECT_EQ(Input::get_key(KeyCode::Space), s.held) << "frame " << i;
        EXPECT_EQ(Input::get_key_up(KeyCode::Space), s.up) << "frame " << i;
    }
}

const std::vector<KeyStep> kHoldThenLetGo{
    {"press", true, true, false}, {"", false, true, false}, {"release", false, false, true}, {"", false, false, false}};
// A tap shorter than a frame still reports both edges, in the one frame that sees it, while held
// stays false. Code that polls only get_key would miss it.
const std::vector<KeyStep> kTapWithinAFrame{{"tap", true, false, true}, {"", false, false, false}};

// The last argument names each test after its case; gtest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Input, KeyEdges,
                         ::testing::Values(KeyCase{"DeviceKeyHeld", false, kHoldThenLetGo},
                                           KeyCase{"FingerHeld", true, kHoldThenLetGo},
                                           KeyCase{"DeviceKeyTapped", false, kTapWithinAFrame},
                                           KeyCase{"FingerTapped", true, kTapWithinAFrame}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, AHiddenButtonLetsGoAndIgnoresItsKey) {
    Vec2 sprint = centre("/Canvas/Sprint");
    device().pointer_down(1, sprint);
    device().key(KeyCode::Space, true);
    frames(1);
    EXPECT_TRUE(Input::get_key(KeyCode::LeftShift));
    EXPECT_TRUE(Input::get_key(KeyCode::Space));
    // Sprint is held by a finger and Jump by a device key, so hiding both covers the two ways a
    // button can be down. Neither is released on the device.
    obj("/Canvas/Sprint")->set_active(false);
    obj("/Canvas/Jump")->set_active(false);
    frames(1);
    EXPECT_TRUE(Input::get_key_up(KeyCode::LeftShift));
    EXPECT_FALSE(Input::get_key(KeyCode::LeftShift));
    EXPECT_FALSE(Input::get_key(KeyCode::Space)) << "the device key still down reaches no hidden button";
    device().key(KeyCode::LeftControl, true);
    frames(1);
    EXPECT_FALSE(Input::get_key(KeyCode::LeftControl)) << "no button for it, no key";
}

TEST_F(ControlsTest, TheLookAreaGivesMouseMotionOnlyWhileVisible) {
    frames(1);
    ASSERT_TRUE(device().captured()) << "a visible look area captures the pointer";
    // The look area's sensitivity of 0.1 scales the motion: 10 gives 1 and -4 gives -0.4.
    device().mouse_motion({10, -4});
    frames(1);
    EXPECT_FLOAT_EQ(Input::get_axis("Mouse X"), 1);
    EXPECT_FLOAT_EQ(Input::get_axis("Mouse Y"), -0.4f);
    frames(1);
    EXPECT_EQ(Input::get_axis("Mouse X"), 0) << "motion is per frame";
    obj("/Canvas/Look")->set_active(false);
    frames(1);
    EXPECT_FALSE(device().captured()) << "a panel over the look area frees the pointer";
    device().mouse_motion({10, 0});
    frames(1);
    EXPECT_EQ(Input::get_axis("Mouse X"), 0);
    // The 10 pixels moved while the area was hidden would read as 1 here had they been stored.
    obj("/Canvas/Look")->set_active(true);
    frames(1);
    EXPECT_EQ(Input::get_axis("Mouse X"), 0) << "motion while hidden is not kept for later";
}

TEST_F(ControlsTest, AFingerDraggedOnTheLookAreaLooksWhileAnotherHoldsTheStick) {
    Vec2 stick = centre("/Canvas/Stick"), look = centre("/Canvas/Look");
    device().pointer_down(1, stick);
    device().pointer_down(2, look);
    // Each finger stays with the control it went down on. The stick's finger moves the full 150
    // pixels, giving 1; the look finger's two moves end 30 and 5 from its start, giving 3 and 0.5
    // at sensitivity 0.1.
    device().pointer_move(1, stick + Vec2{150, 0});
    device().pointer_move(2, look + Vec2{20, 0});
    device().pointer_move(2, look + Vec2{30, 5});
    frames(1);
    EXPECT_FLOAT_EQ(Input::get_axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::get_axis("Mouse Y"), 0.5f);
    EXPECT_FLOAT_EQ(Input::get_axis("Horizontal"), 1);
}

TEST_F(ControlsTest, HeldAxesStandForAGamepadsSticks) {
    EXPECT_TRUE(device().hold_axis("Vertical", 0.5f));
    // A held axis is read as given: -2 is neither scaled by the look area's 0.1 nor cut to -1.
    EXPECT_TRUE(device().hold_axis("Mouse X", -2));
    // A name that is no axis is refused by the return value.
    EXPECT_FALSE(device().hold_axis("Jump", 1));
    frames(2);
    EXPECT_FLOAT_EQ(Input::get_axis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(Input::get_axis("Mouse X"), -2) << "a held stick looks on every frame";
    device().hold_axis("Vertical", 0);
    frames(1);
    EXPECT_EQ(Input::get_axis("Vertical"), 0);
}

TEST_F(ControlsTest, ControlsInAGroupThatIsNotInteractableGiveNothing) {
    load(
        R"({"objects": [{"name": "Locked", "components": [{"type": "Canvas"}, {"type": "CanvasGroup", "interactable": false}],
        "children": [{"name": "Zoom", "components": [{"type": "ControlButton", "key": "Mouse1"}]}]}]})");
    device().key(KeyCode::Mouse1, true);
    frames(1);
    EXPECT_FALSE(Input::get_key(KeyCode::Mouse1));
    // The key went down while the group was locked and no new event follows. The down edge
    // therefore comes from the control starting to take the key, not from the device event.
    get<CanvasGroup>("/Locked")->interactable = true;
    frames(1);
    EXPECT_TRUE(Input::get_key_down(KeyCode::Mouse1));
}

TEST_F(ControlsTest, AnUnknownAxisIsAnErrorLineOnce) {
    LogCapture log;
    frames(1);
    EXPECT_EQ(Input::get_axis("Jump"), 0);
    // The second read must still give 0 but add no log line, or code asking every frame would
    // flood the log.
    EXPECT_EQ(Input::get_axis("Jump"), 0);
    EXPECT_EQ(log.count("Input axis Jump is not set up"), 1u);
}

TEST_F(ControlsTest, KeyCodesReadByNameFromScenes) {
    EXPECT_EQ(get<ControlButton>("/Canvas/Sprint")->key, KeyCode::LeftShift);
    EXPECT_EQ(read("/Canvas/Sprint", "key").s, "LeftShift");
    auto errors =
        load_text(R"({"objects": [{"name": "B", "components": [{"type": "ControlButton", "key": "Shift"}]}]})");
    ASSERT_EQ(errors.size(), 1u);
    // Only the start of the list is compared, so key codes can be added further on without
    // changing this test.
    EXPECT_NE(errors[0].find("/objects/0/components/0/key: expected one of None, A, B"), std::string::npos)
        << errors[0];
}

}  // namespace hd::test
