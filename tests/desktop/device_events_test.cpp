/*
 * Feeds hand-made SDL events to DeviceEvents and checks what reaches the buttons, the stick and
 * the Input queries. Clicks take effect while the event is handled, whereas the tests read axes
 * and keys after frames(1) has run the frame that picks them up. Test positions are screen pixels
 * counted from the bottom, and the helpers turn them into the window or touch coordinates SDL
 * would report. The scene's look area captures the pointer, which changes what a mouse click
 * means.
 */
#include <gtest/gtest.h>

#include "desktop/device_events.h"
#include "engine/input/device_input.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace hd::desktop {
namespace {

using test::Recorder;

// The gameplay controls and a menu button, on a high-DPI window: 960 × 540 window units over
// 1920 × 1080 pixels.
const char* kScene = R"({"objects": [{"name": "Counter", "components": [{"type": "Recorder"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Stick", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 300], "sizeDelta": [300, 300]},
     "components": [{"type": "Image"}, {"type": "Joystick"}]},
    {"name": "Look", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 0.7], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "LookArea", "sensitivity": 0.1}]},
    {"name": "Jump", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-200, 200], "sizeDelta": [150, 150]},
     "components": [{"type": "Image"}, {"type": "ControlButton", "key": "Space"}]},
    {"name": "Pause", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [150, -100], "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Counter:Recorder", "call": "Ping"}]}]},
    {"name": "Act", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [500, -100], "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "shortcut": "Interact",
                    "onClick": [{"target": "/Counter:Recorder", "call": "Add", "arg": 100}]}]}]}]})";

class DeviceEventsTest : public test::EngineTest {
protected:
    // The order matters: the base class makes the engine, the scene is loaded into it, and
    // DeviceEvents is built on that engine's input device. The mapping is set before any event
    // arrives, and the one frame gives the new scene time to take effect, including the capture of
    // the pointer.
    void SetUp() override {
        EngineTest::SetUp();
        auto errors = load_text(kScene);
        ASSERT_TRUE(errors.empty()) << errors.front();
        events = std::make_unique<DeviceEvents>(engine->input().device());
        events->screen = {960, 540, 1920, 1080};
        frames(1);
    }
    Vec2 centre(const char* path) {
        return engine->ui().centre_of(engine->find(path));
    }  // screen pixels, from the bottom
    // Does the reverse of the mapping under test. The window has half as many units as pixels and
    // counts from the top, so pixel (150, 980) becomes window (75, 50). The casts drop half units,
    // which is harmless at the centre of a button.
    void mouse(Uint32 type, Vec2 screen_px, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(screen_px.x / 2);
        e.button.y = int((1080 - screen_px.y) / 2);
        events->handle(e);
    }
    // SDL reports touches as fractions of the window from its top left, whatever its size in
    // pixels: pixel (960, 810) becomes (0.5, 0.25).
    void finger(Uint32 type, SDL_FingerID id, Vec2 screen_px) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = screen_px.x / 1920;
        e.tfinger.y = 1 - screen_px.y / 1080;
        events->handle(e);
    }
    void key(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        events->handle(e);
    }
    // One total tells the buttons apart, since a press on Pause adds 1 and a press on Act adds
    // 100.
    int clicks() { return engine->find("/Counter")->get_component<Recorder>()->counter; }
    std::unique_ptr<DeviceEvents> events;
};

TEST(ScreenMapping, WindowUnitsBecomePixelsFromTheBottomLeft) {
    // Both directions scale by 2. The point 20 units down is 40 pixels from the top, which is 1440
    // - 40 = 1400 from the bottom. A touch a quarter of the way down is 1080 from the bottom.
    // Motion is a difference, so it is scaled and flipped but not offset by the height.
    ScreenMapping hidpi{1280, 720, 2560, 1440};
    EXPECT_EQ(hidpi.from_window(10, 20), (Vec2{20, 1400}));
    EXPECT_EQ(hidpi.from_window(1280, 720), (Vec2{2560, 0}));
    EXPECT_EQ(hidpi.from_touch(0.5f, 0.25f), (Vec2{1280, 1080}));
    EXPECT_EQ(hidpi.motion(3, 4), (Vec2{6, -8}));  // moving down the window is -Y on the screen
}

TEST_F(DeviceEventsTest, AClickOnTheScaledWindowLandsOnTheButtonUnderIt) {
    // While the look area is active the pointer is captured and a click would not go by position.
    // The capture ends only with the next frame, hence the frames(1) before the check.
    engine->find("/Canvas/Look")->set_active(false);  // a free pointer: no walking screen
    frames(1);
    ASSERT_FALSE(engine->input().device().captured());
    mouse(SDL_MOUSEBUTTONDOWN, centre("/Canvas/Pause"));
    mouse(SDL_MOUSEBUTTONUP, centre("/Canvas/Pause"));
    EXPECT_EQ(clicks(), 1);
    // The button is 100 high, so its edge is 50 from the centre and 120 misses it. A mapping with
    // Y flipped or unscaled would show up in one of these two clicks.
    mouse(SDL_MOUSEBUTTONDOWN, centre("/Canvas/Pause") + Vec2{0, -120});  // just below it
    mouse(SDL_MOUSEBUTTONUP, centre("/Canvas/Pause") + Vec2{0, -120});
    EXPECT_EQ(clicks(), 1);
}

TEST_F(DeviceEventsTest, WhileCapturedTheLeftButtonInteractsWhereverThePointerWas) {
    ASSERT_TRUE(engine->input().device().captured()) << "the walking screen captures the pointer";
    mouse(SDL_MOUSEBUTTONDOWN, centre("/Canvas/Pause"));
    mouse(SDL_MOUSEBUTTONUP, centre("/Canvas/Pause"));
    // A result of 1 would mean that the click had gone by position to Pause.
    EXPECT_EQ(clicks(), 100) << "the interact button, not the one under the old pointer position";
    key(SDL_KEYDOWN, SDLK_e);
    key(SDL_KEYUP, SDLK_e);
    EXPECT_EQ(clicks(), 200);
    // No frame is run after hiding the button, so the shortcut has to respect its state at once.
    engine->find("/Canvas/Act")->set_active(false);
    key(SDL_KEYDOWN, SDLK_e);
    key(SDL_KEYUP, SDLK_e);
    EXPECT_EQ(clicks(), 200) << "nothing on offer: the key does nothing";
}

// SDL can send a mouse event for a touch as well, marked with SDL_TOUCH_MOUSEID. Handling both
// would count one tap twice. The touch itself still goes by position, although the look area is
// active in this test.
TEST_F(DeviceEventsTest, MouseEventsMadeFromTouchesAreIgnored) {
    finger(SDL_FINGERDOWN, 7, centre("/Canvas/Pause"));
    mouse(SDL_MOUSEBUTTONDOWN, centre("/Canvas/Pause"), SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONUP, centre("/Canvas/Pause"), SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 7, centre("/Canvas/Pause"));
    EXPECT_EQ(clicks(), 1) << "one tap, not a tap and a click";
}

// Each finger keeps to the control it first touched, told apart by its id. The stick is 300 wide,
// so moving 150 takes the finger from its centre to its edge.
TEST_F(DeviceEventsTest, TwoFingersDriveTheStickAndTheLookAreaAtOnce) {
    Vec2 stick = centre("/Canvas/Stick"), look = centre("/Canvas/Look");
    finger(SDL_FINGERDOWN, 101, stick);
    finger(SDL_FINGERDOWN, 202, look);
    finger(SDL_FINGERMOTION, 101, stick + Vec2{150, 0});
    finger(SDL_FINGERMOTION, 202, look + Vec2{40, 0});
    frames(1);
    EXPECT_GT(Input::get_axis("Horizontal"), 0.5f);
    EXPECT_GT(Input::get_axis("Mouse X"), 0);

    // Lifting finger 101 must end only its own drag. Finger 202 moves from +40 to +80, a fresh
    // step of 40 for this frame, so a look axis above zero is new movement and not a leftover.
    finger(SDL_FINGERUP, 101, stick + Vec2{150, 0});
    finger(SDL_FINGERMOTION, 202, look + Vec2{80, 0});
    frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 0) << "the stick let go";
    EXPECT_GT(Input::get_axis("Mouse X"), 0) << "the other finger still looks";
}

TEST_F(DeviceEventsTest, KeysReachTheVisibleControlsUntilTheFocusGoes) {
    key(SDL_KEYDOWN, SDLK_w);
    key(SDL_KEYDOWN, SDLK_SPACE);
    frames(1);
    EXPECT_EQ(Input::get_axis("Vertical"), 1);
    // get_key_down() holds just for the frame of the press, while get_key() holds as long as the
    // key is down. If the repeat event counted as a press, the first would turn true again in the
    // next frame.
    EXPECT_TRUE(Input::get_key_down(KeyCode::Space));
    key(SDL_KEYDOWN, SDLK_SPACE, true);  // the key repeating is no new press
    frames(1);
    EXPECT_TRUE(Input::get_key(KeyCode::Space));
    EXPECT_FALSE(Input::get_key_down(KeyCode::Space));

    // No key-up event is sent for W or Space, as a window without focus may never receive one.
    // focus_lost() has to release what is held, or the player would keep walking.
    events->focus_lost();
    frames(1);
    EXPECT_EQ(Input::get_axis("Vertical"), 0);
    EXPECT_FALSE(Input::get_key(KeyCode::Space));
}

}  // namespace
}  // namespace hd::desktop
