/*
 * Drives the widgets through taps, pointer moves, field writes and scene-defined event lists, then
 * checks both their state and what their listeners received. Scenes come from inline JSON, where a
 * list entry names a target, an operation to call and either a fixed argument or "dynamic", which
 * passes on the widget's own new value. The fixture's read and write find a field by name on the
 * first component that has it, so the objects tested here carry components whose checked fields do
 * not clash. ToggleProbe has to be registered before a scene that names it is loaded.
 */
#include "engine/describe.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test_fixture.h"

namespace hd::test {

// Takes a toggle as a settings screen's handler does, and notes what it saw.
class ToggleProbe : public Component {
public:
    // Holds the state at the moment of the call, so a later flip of the toggle does not alter
    // earlier entries.
    std::vector<std::pair<Toggle*, bool>> seen;
    // A null toggle is still recorded, as a pair with false, so a call with a lost reference shows
    // up in the count.
    void Got(Toggle* t) { seen.emplace_back(t, t ? t->isOn : false); }
    // Publishes Got under the name that the scene's "call" entries use; without it the list could
    // not reach the method.
    static void describe(Describe<ToggleProbe>& d) {
        d.base<Component>();
        d.op("Got", &ToggleProbe::Got);
    }
};

class UiWidgetTest : public UiTest {
protected:
    // SetUp runs before each test, but the function-local static registers the type just once per
    // process. The comma expression discards the result of register_type and leaves true to
    // initialize the flag.
    void SetUp() override {
        UiTest::SetUp();
        static bool registered = (register_type<ToggleProbe>("ToggleProbe"), true);
        (void)registered;
    }
};

// The toggle starts on, and its list has two entries for the probe and one for the marker, so one
// change adds two records to the probe. The check mark lies over the toggle with raycastTarget
// off, which leaves the tap to the image beneath.
const char* kSoundToggle = R"({"objects": [
    {"name": "Probe", "components": [{"type": "ToggleProbe"}]},
    {"name": "Marker"},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Sound", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"},
            {"type": "Toggle", "isOn": true, "graphic": "/Canvas/Sound/Check", "onValueChanged": [
                {"target": "/Probe:ToggleProbe", "call": "Got", "dynamic": true},
                {"target": "/Probe:ToggleProbe", "call": "Got", "arg": "/Canvas/Sound:Toggle"},
                {"target": "/Marker", "call": "SetActive", "dynamic": true}]}],
         "children": [{"name": "Check", "components": [{"type": "Image", "raycastTarget": false}]}]}]}]})";

TEST_F(UiWidgetTest, AToggleFlipsOnATapAndPassesItselfToItsChangeList) {
    load(kSoundToggle);
    auto* probe = get<ToggleProbe>("/Probe");
    auto* sound = get<Toggle>("/Canvas/Sound");
    EXPECT_TRUE(probe->seen.empty()) << "loading the scene's state runs no change list";
    tap("/Canvas/Sound");
    // An assertion that stops the test, because the next lines index into the vector. The third
    // list entry goes to the marker and is not counted here.
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0], std::make_pair(sound, false)) << "the dynamic entry gets the toggle, already switched";
    EXPECT_EQ(probe->seen[1], std::make_pair(sound, false)) << "and so does a fixed reference to it";
    EXPECT_FALSE(obj("/Marker")->active_self()) << "a dynamic bool entry gets the new state";
    EXPECT_FALSE(get<Image>("/Canvas/Sound/Check")->enabled()) << "the check mark follows";

    // The driver's `set .isOn` goes through the setter, as the game's code would.
    EXPECT_TRUE(write("/Canvas/Sound", "isOn", Value::of(true)));
    // The tap left the toggle off, so writing true is a real change and adds two more records: 2 +
    // 2 = 4.
    EXPECT_EQ(probe->seen.size(), 4u);
    EXPECT_TRUE(obj("/Marker")->active_self());
    EXPECT_TRUE(read("/Canvas/Sound", "isOn").as_bool());
    sound->set_is_on(true);
    EXPECT_EQ(probe->seen.size(), 4u) << "no change, no notice";
    // This does change the state, from on to off, yet the count must stay at 4.
    sound->set_is_on_without_notify(false);
    EXPECT_EQ(probe->seen.size(), 4u);
}

struct ClampCase {
    const char* name;
    // A whole JSON object, spliced as it is into the components array.
    const char* component;  // on /Canvas/W
    const char* field;
    double set, want;
};

class ValueClamping : public UiTest, public ::testing::WithParamInterface<ClampCase> {};

// Writes a value through the field's setter and reads it back. The write must report success even
// when the value is out of range, since it is brought to the nearest end and not refused.
TEST_P(ValueClamping, KeepsTheValueInItsRange) {
    const ClampCase& c = GetParam();
    load(std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "W", "components": [)") +
         c.component + "]}]}]}");
    EXPECT_TRUE(write("/Canvas/W", c.field, Value::of(c.set)));
    // Both sides are narrowed to float, so a value that single precision cannot hold exactly does
    // not fail on the rounding alone.
    EXPECT_FLOAT_EQ(float(read("/Canvas/W", c.field).as_number()), float(c.want));
}

// Without its own limits a slider runs from 0 to 1. With 2 to 10, a write of 12 gives 10, and with
// whole numbers 3.6 rounds to 4. The single-precision case stores an in-range fraction that must
// come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Ui, ValueClamping,
    ::testing::Values(
        ClampCase{"SliderInside", R"({"type": "Slider"})", "value", 0.25, 0.25},
        ClampCase{"SliderAbove", R"({"type": "Slider"})", "value", 1.5, 1},
        ClampCase{"SliderBelow", R"({"type": "Slider"})", "value", -0.2, 0},
        ClampCase{"SliderOwnRange", R"({"type": "Slider", "minValue": 2, "maxValue": 10})", "value", 12, 10},
        ClampCase{"SliderWholeNumbers", R"({"type": "Slider", "minValue": 2, "maxValue": 10, "wholeNumbers": true})",
                  "value", 3.6, 4},
        ClampCase{"ScrollAbove", R"({"type": "ScrollRect"})", "scroll", 1.5, 1},
        ClampCase{"ScrollBelow", R"({"type": "ScrollRect"})", "scroll", -1, 0},
        ClampCase{"ScrollSinglePrecision", R"({"type": "ScrollRect"})", "scroll", double(19.0f / 20.0f),
                  double(19.0f / 20.0f)},
        ClampCase{"FillAbove", R"({"type": "Image"})", "fill", 2, 1},
        ClampCase{"FillBelow", R"({"type": "Image"})", "fill", -0.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the values come from the scene data and not from a write, so this covers clamping on load:
// 5 becomes 1, -3 becomes 0 and 7 becomes 1.
TEST_F(UiWidgetTest, ScenesValuesOutOfRangeAreClampedWhenTheObjectWakes) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "W", "components": [{"type": "Slider", "value": 5}, {"type": "ScrollRect", "scroll": -3}, {"type": "Image", "fill": 7}]}]}]})");
    EXPECT_EQ(read("/Canvas/W", "value").as_number(), 1);
    EXPECT_EQ(read("/Canvas/W", "scroll").as_number(), 0);
    EXPECT_EQ(read("/Canvas/W", "fill").as_number(), 1);
}

TEST_F(UiWidgetTest, ASliderFollowsThePointerAndStopsAtItsEnds) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Volume", "rect": {"sizeDelta": [400, 40]}, "components": [{"type": "Image"},
            {"type": "Slider", "fillRect": "/Canvas/Volume/Fill", "onValueChanged": [{"target": "/Canvas/Label:Text", "call": "SetText", "dynamic": true}]}],
         "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]},
        {"name": "Label", "components": [{"type": "Text"}]}]}]})");
    auto* slider = get<Slider>("/Canvas/Volume");
    Rect r = ui().screen_rect(get<RectTransform>("/Canvas/Volume"));
    // A quarter of the way along the 400 pixel track is 100 pixels from its left edge, which gives
    // 0.25.
    device().pointer_down(1, {r.x + r.w / 4, r.y + 10});
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    EXPECT_EQ(read("/Canvas/Label", "text").s, "0.25") << "a dynamic string entry gets the value as text";
    // Three widths along is far outside the slider. The pointer pressed on it keeps control, and
    // the value stops at 1 instead of reaching 3.
    device().pointer_move(1, {r.x + r.w * 3, r.y + 10});
    EXPECT_FLOAT_EQ(slider->value, 1);
    // The fill has no size of its own, so its right anchor alone sets its width as a fraction of
    // the track.
    EXPECT_FLOAT_EQ(get<RectTransform>("/Canvas/Volume/Fill")->anchor_max.x, 1) << "the fill follows the value";
    // The same pointer, still down, goes past the left end, where the value stops at 0; the
    // release there must not change it.
    device().pointer_move(1, {r.x - 50, r.y + 10});
    device().pointer_up(1, {r.x - 50, r.y + 10});
    EXPECT_FLOAT_EQ(slider->value, 0);
}

TEST_F(UiWidgetTest, SceneListsCanDriveEveryWidgetThroughItsOperations) {
    // Elements without a rectangle fill their parent, so the button comes last, on top.
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "Waiting"}]},
        {"name": "Bar", "components": [{"type": "Image"}]},
        {"name": "Switch", "components": [{"type": "Toggle"}]},
        {"name": "Volume", "components": [{"type": "Slider"}]},
        {"name": "List", "components": [{"type": "ScrollRect"}]},
        {"name": "Panel", "components": [{"type": "CanvasGroup"}]},
        {"name": "Other", "components": [{"type": "Button"}]},
        {"name": "Go", "rect": {"anchoredPosition": [-600, 0]}, "components": [{"type": "Image"}, {"type": "Button", "onClick": [
            {"target": "/Canvas/Label:Text", "call": "SetText", "arg": "Done"},
            {"target": "/Canvas/Bar:Image", "call": "SetFill", "arg": 0.5},
            {"target": "/Canvas/Switch:Toggle", "call": "SetIsOn", "arg": false},
            {"target": "/Canvas/Volume:Slider", "call": "SetValue", "arg": 0.75},
            {"target": "/Canvas/List:ScrollRect", "call": "SetScroll", "arg": 0.5},
            {"target": "/Canvas/Panel:CanvasGroup", "call": "SetAlpha", "arg": 0.25},
            {"target": "/Canvas/Other:Button", "call": "SetInteractable", "arg": false},
            {"target": "/Canvas/Go:Button", "call": "SetInteractable", "arg": false}]}]}]}]})");
    // One tap runs all eight entries. The last one switches off the very button whose list is
    // running, so the list must cope with a change to its own source.
    tap("/Canvas/Go");
    EXPECT_EQ(read("/Canvas/Label", "text").s, "Done");
    EXPECT_FLOAT_EQ(float(read("/Canvas/Bar", "fill").as_number()), 0.5f);
    EXPECT_FALSE(read("/Canvas/Switch", "isOn").as_bool());
    EXPECT_FLOAT_EQ(float(read("/Canvas/Volume", "value").as_number()), 0.75f);
    EXPECT_FLOAT_EQ(float(read("/Canvas/List", "scroll").as_number()), 0.5f);
    EXPECT_FLOAT_EQ(float(read("/Canvas/Panel", "alpha").as_number()), 0.25f);
    EXPECT_FALSE(read("/Canvas/Other", "interactable").as_bool());
    EXPECT_FALSE(read("/Canvas/Go", "interactable").as_bool());
    EXPECT_EQ(read("/Canvas/Label", "color").kind, Value::Kind::Color);
}

TEST_F(UiWidgetTest, BadWidgetDataIsALoadErrorNamingThePlace) {
    // Calls load_text directly, because the fixture's load fails the test on any error.
    auto errors =
        load_text(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "scaleMode": "Stretch"}],
        "children": [{"name": "T", "components": [{"type": "Text", "alignment": "Middle"}]}]}]})");
    // Both mistakes must be reported in one load, the parent's before the child's; stopping at the
    // first would give a size of 1.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("/objects/0/components/0/scaleMode: expected one of MatchHeight, Shrink"),
              std::string::npos)
        << errors[0];
    // Only the tail of the path is matched, which is enough to show that the error points at the
    // child's component and not at the canvas.
    EXPECT_NE(errors[1].find("/children/0/components/0/alignment"), std::string::npos) << errors[1];
}

}  // namespace hd::test
