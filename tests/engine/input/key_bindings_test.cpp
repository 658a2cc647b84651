/*
 * Checks the way from a chosen key to what it does in the game. The first test swaps keys in a
 * bare KeyBindings; the others run a walking screen whose settings the device reads from the
 * fixture's chosen member, so a test changes chosen and runs a frame before it sends input. Two
 * kinds of result are read: control keys and axes through Input after a frame, and button
 * shortcuts through a counter that has already changed when the key event returns.
 */
#include <gtest/gtest.h>

#include "engine/input/device_input.h"
#include "engine/input/input.h"
#include "engine/input/key_bindings.h"
#include "engine/ui/ui_test_fixture.h"

namespace hd::test {

TEST(KeyBindings, RebindingSwapsSoNoKeyDoesTwoThingsAndReservedKeysAreRefused) {
    KeyBindings b = KeyBindings::defaults();
    // E is interact's default key, so this rebind has to move two actions: jump gets E and
    // interact gets Space.
    EXPECT_TRUE(b.rebind(PlayerAction::Jump, KeyCode::E));
    EXPECT_EQ(b.key[size_t(PlayerAction::Jump)], KeyCode::E);
    EXPECT_EQ(b.key[size_t(PlayerAction::Interact)], KeyCode::Space) << "interact takes jump's old key";
    // A refused key must leave the binding as it was, which is why E is checked again after each
    // attempt.
    for (KeyCode k : {KeyCode::Escape, KeyCode::Mouse0, KeyCode::PadA, KeyCode::UpArrow, KeyCode::None}) {
        EXPECT_FALSE(b.rebind(PlayerAction::Jump, k)) << key_code_name(k);
        EXPECT_EQ(b.key[size_t(PlayerAction::Jump)], KeyCode::E);
    }
    EXPECT_TRUE(b.does(PlayerAction::Forward, KeyCode::UpArrow)) << "the arrows walk whatever the letters";
}

// The walking screen, a pause button and an interact button over a panel's back button.
const char* kWalking = R"({"objects": [{"name": "Log", "components": [{"type": "Recorder"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Look", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "LookArea", "sensitivity": 0.1}]},
    {"name": "Jump", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-200, 200], "sizeDelta": [150, 150]},
     "components": [{"type": "Image"}, {"type": "ControlButton", "key": "Space"}]},
    {"name": "Pause", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-100, -100], "sizeDelta": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "shortcut": "Pause", "onClick": [{"target": "/Log:Recorder", "call": "Add", "arg": 1}]}]},
    {"name": "Act", "rect": {"anchoredPosition": [200, 0], "sizeDelta": [200, 100]}, "active": false,
     "components": [{"type": "Image"}, {"type": "Button", "shortcut": "Interact", "onClick": [{"target": "/Log:Recorder", "call": "Add", "arg": 10}]}]},
    {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "active": false,
     "components": [{"type": "Image"}], "children": [
      {"name": "Back", "rect": {"sizeDelta": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Button", "shortcut": "Back", "onClick": [{"target": "/Log:Recorder", "call": "Add", "arg": 100}]}]}]},
    {"name": "Dialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "active": false,
     "components": [{"type": "Image"}], "children": [
      {"name": "Close", "rect": {"anchoredPosition": [0, 300], "sizeDelta": [100, 100]},
       "components": [{"type": "Image"}, {"type": "Button", "shortcut": "Back", "onClick": [{"target": "/Log:Recorder", "call": "Add", "arg": 1000}]}]}]}]}]})";

class BindingsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The source captures this fixture, so it must not outlive it; TearDown clears it before
        // the base class is torn down.
        DeviceInput::set_settings_source([this] { return chosen; });
        load(kWalking);
        frames(1);
    }
    void TearDown() override {
        DeviceInput::set_settings_source(nullptr);
        UiTest::TearDown();
    }
    InputSettings chosen;  // what the game hands the engine
    // Down and up with no frame between. That is enough for a shortcut, which acts on the event
    // itself.
    void press(KeyCode k) {
        device().key(k, true);
        device().key(k, false);
    }
    // The buttons add 1, 10, 100 and 1000, so each digit counts one button's clicks: 1021 is one
    // Pause, two Act, no Back and one Close.
    int log() { return get<Recorder>("/Log")->counter; }
};

TEST_F(BindingsTest, ARemappedKeyJumpsAndTheOldOneNoLonger) {
    // Only the key that works the control changes. Game code keeps asking for Space, the code set
    // on the Jump button in the scene.
    chosen.bindings.rebind(PlayerAction::Jump, KeyCode::J);
    frames(1);
    device().key(KeyCode::Space, true);
    frames(1);
    EXPECT_FALSE(Input::get_key(KeyCode::Space));
    device().key(KeyCode::J, true);
    frames(1);
    EXPECT_TRUE(Input::get_key(KeyCode::Space)) << "the jump control's code stays Space";
}

TEST_F(BindingsTest, SensitivityAndInvertScaleTheMouseAndNotTheTouch) {
    chosen.mouse_sensitivity = 2.0f;
    chosen.invert_look = true;
    frames(1);
    // Sensitivity multiplies the look area's own 0.1: 10 * 0.1 * 2 = 2. Invert turns the vertical
    // axis only: -4 * 0.1 * 2 = -0.8 becomes 0.8.
    device().mouse_motion({10, -4});
    frames(1);
    EXPECT_FLOAT_EQ(Input::get_axis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(Input::get_axis("Mouse Y"), 0.8f);
}

TEST_F(BindingsTest, EscapeBacksOutOfTheTopmostScreenElsePausesAndTheInteractKeyActsOnlyWhenOffered) {
    press(KeyCode::E);
    EXPECT_EQ(log(), 0) << "no action on offer";
    obj("/Canvas/Act")->set_active(true);
    press(KeyCode::E);
    // The pad's A can both interact and jump. With Act on offer it must only interact, so the
    // counter goes from 10 to 20 and the frame that follows shows no Space.
    press(KeyCode::PadA);
    frames(1);
    EXPECT_EQ(log(), 20);
    EXPECT_FALSE(Input::get_key(KeyCode::Space)) << "a pad's A that acted does not jump as well";
    press(KeyCode::Escape);
    EXPECT_EQ(log(), 21) << "nothing to back out of: Escape pauses";
    obj("/Canvas/Panel")->set_active(true);
    obj("/Canvas/Dialog")->set_active(true);
    // Panel and Dialog are both open and each has a Back button. Dialog comes later among the
    // canvas's children, so it lies on top and only its Close button is clicked.
    press(KeyCode::Escape);
    EXPECT_EQ(log(), 1021) << "the dialog on top, not the panel beneath";
    obj("/Canvas/Dialog")->set_active(false);
    press(KeyCode::PadB);
    EXPECT_EQ(log(), 1121);
    // Both buttons are still active; being covered is enough to keep their shortcuts from acting.
    press(KeyCode::E);
    press(KeyCode::P);
    EXPECT_EQ(log(), 1121) << "the panel covers the interact and pause buttons";
}

TEST_F(BindingsTest, LosingTheFocusFreesThePointerAndLetsGoOfTheKeys) {
    ASSERT_TRUE(device().captured());
    device().key(KeyCode::Space, true);
    frames(1);
    // No release is sent for Space, so losing the focus has to let go of it by itself.
    device().set_focused(false);
    frames(1);
    EXPECT_FALSE(device().captured());
    EXPECT_FALSE(Input::get_key(KeyCode::Space));
    // The look area stayed visible throughout, so the focus alone brings the capture back, with no
    // click needed.
    device().set_focused(true);
    frames(1);
    EXPECT_TRUE(device().captured());
}

}  // namespace hd::test
