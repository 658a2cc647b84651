/*
 * Takes reference texts such as "Gauge.limits.low" through two stages: parse_ref() turns the first
 * word into a RefPath, and resolve_ref() follows that path to a Place. A Place carries the value
 * found, the reason when something on the way is absent, and a setter for writing back. Names are
 * checked while parsing, so typing errors surface without live objects, while list indexes and
 * absent objects only show up when resolving. Tests that reach into components or objects call
 * start() first; static fields, globals and plain parsing work without it.
 */
#include "app/driver_refs.h"

#include "app/app_fixture.h"
#include "app/driver_values.h"

namespace hd::test {
namespace {

// The text must hold at least one word, since front() on an empty list is undefined. Throws
// ScriptError when a name in the reference is unknown.
RefPath ref(const std::string& text) { return parse_ref(split_line(text).front()); }
Place at(const std::string& text) { return resolve_ref(ref(text)); }
// An absent thing comes out as plain "null" here; tests that care about the reason look at the
// missing text of at() instead.
std::string read(const std::string& text) { return describe_value(at(text).value); }

using DriverRefs = AppTest;

TEST_F(DriverRefs, ReadsThroughComponentsObjectsRecordsAndParts) {
    start();
    struct Case {
        const char* ref;
        const char* value;
    };
    // Each row adds one kind of step. "Gauge.pointed.position.y", for example, goes from the live
    // Gauge to the Transform it points at, on to that object's position (0, 1, 0), and ends at its
    // y, 1. The last row expects 0, so the static Gauge::made must be zero when the test begins,
    // although other tests write 7 and 4 to it.
    const Case cases[] = {
        {"Gauge.limits.low", "0.25 (float)"},  // a record field
        {"Gauge.steps[1].high", "5 (float)"},  // a list of records
        {"Gauge.aim.y", "2 (float)"},
        {"Gauge.tint.r", "1 (float)"},
        {"Gauge.enabled", "true (bool)"},            // a base type's field
        {"Gauge.activeInHierarchy", "true (bool)"},  // the component's object
        {"Gauge.pointed.position.y", "1 (float)"},   // a reference field, then its object
        {"/Panel.limits.high", "4 (float)"},         // an object: the first component with the field
        {"/Panel.name", "\"Panel\" (string)"},       // an object's own field
        {"/Panel/Needle.position", "(0, 1, 0) (vector3)"},
        {"/Panel/Needle.Transform.localPosition.y", "1 (float)"},  // a component by type name
        {"/AppTest/Panel.active", "true (bool)"},                  // led by the scene's name
        {"/AppTest/Inner.active", "true (bool)"},                  // a root object named like the scene
        {"/AppTest.active", "true (bool)"},
        {"Gauge.made", "0 (int)"},  // a static field
    };
    for (auto& c : cases) EXPECT_EQ(read(c.ref), c.value) << c.ref;
}

TEST_F(DriverRefs, StaticFieldsAndGlobalsNeedNoScene) {
    // Without start() no Gauge is alive, so the 7 read back can only come from the static itself.
    Gauge::made = 7;
    EXPECT_EQ(read("Gauge.made"), "7 (int)");
    EXPECT_EQ(read("Time.timeScale"), "1 (float)");
    // The answer comes from the parsed path alone, before anything is resolved. The type name does
    // not settle it: Gauge.made needs no scene but Gauge.aim does, because aim belongs to an
    // instance.
    EXPECT_FALSE(ref_needs_scene(ref("Gauge.made")));
    EXPECT_FALSE(ref_needs_scene(ref("AudioListener.volume")));
    EXPECT_TRUE(ref_needs_scene(ref("Gauge.aim")));
    EXPECT_TRUE(ref_needs_scene(ref("/Panel.active")));
}

TEST_F(DriverRefs, AbsentThingsReadAsNullWithTheReason) {
    start();
    EXPECT_EQ(read("/Panel/Gone"), "null");
    EXPECT_EQ(at("/Panel/Gone.active").missing, "no object /Panel/Gone");
    Object* needle = engine->find("/Panel/Needle");
    engine->destroy(needle);
    // The reads come a frame after destroy(), so the test promises nothing about what the field
    // holds within the same frame.
    engine->frame(1.0 / 60);
    EXPECT_EQ(read("Gauge.pointed"), "null");
    // The walk stops at the first null step and names that step, "Gauge.pointed", not the whole
    // reference. The value stays none and nothing is thrown.
    Place p = at("Gauge.pointed.position.y");
    EXPECT_TRUE(p.value.is_none());
    EXPECT_EQ(p.missing, "Gauge.pointed is null");
    // Gauge is still a known type after the change of scene, so the reference parses and only the
    // live instance is reported as absent.
    engine->scenes().load_now("DriverTestYard");
    EXPECT_EQ(at("Gauge.aim").missing, "no live Gauge");
}

// Each write resolves its reference afresh and goes through the setter of the Place, which returns
// whether the value was accepted. Checking the C++ field afterwards shows that the live component
// changed and not a copy of its value.
TEST_F(DriverRefs, WritesThroughTheFieldSetters) {
    start();
    Gauge* g = gauge();
    at("Gauge.aim.z").set(Value::of(9));
    EXPECT_EQ(g->aim.z, 9);
    EXPECT_EQ(g->aim.x, 1);  // the other parts stay
    ASSERT_TRUE(at("Gauge.limits.low").set(Value::of(0.5)));
    EXPECT_FLOAT_EQ(g->limits.low, 0.5f);
    ASSERT_TRUE(at("Gauge.steps[0].high").set(Value::of(8)));
    EXPECT_FLOAT_EQ(g->steps[0].high, 8);
    ASSERT_TRUE(at("/Panel/Needle.position.x").set(Value::of(3)));
    EXPECT_EQ(read("/Panel/Needle.position"), "(3, 1, 0) (vector3)");
    ASSERT_TRUE(at("Gauge.tint.a").set(Value::of(0.25)));
    EXPECT_FLOAT_EQ(g->tint.a, 0.25f);
    ASSERT_TRUE(at("Gauge.made").set(Value::of(4)));
    EXPECT_EQ(Gauge::made, 4);
    ASSERT_TRUE(at("/Panel.active").set(Value::of(false)));
    EXPECT_FALSE(g->object()->active_self());
    EXPECT_EQ(read("Gauge.activeInHierarchy"), "false (bool)");  // found while inactive too

    // A read-only place has an empty setter, so callers must test it before calling. The two lines
    // below have a setter that returns false because the value is of the wrong kind.
    EXPECT_FALSE(at("/Panel/Needle.activeInHierarchy").set);  // read-only
    EXPECT_FALSE(at("Gauge.armed").set(Value::of("yes")));
    EXPECT_FALSE(at("/Panel.active").set(Value::of(1)));
}

TEST_F(DriverRefs, ListEntriesAndWholeRecordsWriteWithTheirTypesChecks) {
    start();
    Gauge* g = gauge();
    ASSERT_TRUE(at("Gauge.limits.marks[1]").set(Value::of(60.0)));
    EXPECT_EQ(g->limits.marks, (std::vector<float>{10, 60, 30}));
    ASSERT_TRUE(at("Gauge.steps[1].high").set(Value::of(7)));
    // The whole record is copied, so the 7 just written to steps[1].high arrives in steps[0]. The
    // next line tries the same with a vector and is refused.
    ASSERT_TRUE(at("Gauge.steps[0]").set(at("Gauge.steps[1]").value));  // a record from one of its type
    EXPECT_FLOAT_EQ(g->steps[0].high, 7);
    EXPECT_FALSE(at("Gauge.steps[0]").set(at("Gauge.aim").value));
    EXPECT_FALSE(at("Gauge.limits.marks[2]").set(Value::of("x")));
    // The largest float is about 3.4e38 and the largest 32-bit int is 2147483647, so both numbers
    // are just literals that fit a wider type but not the field. The range is checked before
    // storing, which is why low is still 0.25 at the end.
    EXPECT_FALSE(at("Gauge.limits.low").set(Value::of(3.5e38))) << "a float would hold inf";
    EXPECT_FALSE(at("Gauge.made").set(Value::of(99999999999LL))) << "an int would wrap";
    EXPECT_EQ(g->limits.marks, (std::vector<float>{10, 60, 30})) << "a refused write changes nothing";
    EXPECT_FLOAT_EQ(g->limits.low, 0.25f);
}

// The first list must fail in ref(), which looks at no live object, so a script can be rejected
// before it starts. The second list depends on what is found: steps has entries 0 and 1, for
// example, so index 2 is an error and does not read as null.
TEST_F(DriverRefs, MistakesAreScriptErrors) {
    start();
    // Found before anything runs.
    for (const char* bad : {"Nope.x", "/Panel.nosuchname", "Limits.low", "Gauge.steps[x]", "Gauge.steps[",
                            "/Panel//Needle", "Time.nothing", "Time", "Gauge.", "Gauge.aim.w"})
        EXPECT_THROW(ref(bad), ScriptError) << bad;
    // Found on the live things.
    for (const char* bad : {"Gauge.steps[2]", "/Panel/Needle.limits", "Gauge.armed.x", "Gauge.aim[0]", "Gauge.tint.z"})
        EXPECT_THROW(at(bad), ScriptError) << bad;
}

// Runs without start(), because the decision rests on the form of the word and the known type
// names, not on live objects. Quotes make even "/A" a value, and a bare word that names no known
// type is no reference.
TEST_F(DriverRefs, TellsRefsFromValues) {
    struct Case {
        const char* text;
        bool is_ref;
    };
    const Case cases[] = {{"/A", true},      {"Gauge", true}, {"Gauge.aim", true}, {"Time.time", true},
                          {"\"/A\"", false}, {"3", false},    {"Unknown", false},  {"rgba(1,0,0,1)", false}};
    for (auto& c : cases) EXPECT_EQ(looks_like_ref(split_line(c.text).front()), c.is_ref) << c.text;
}

}  // namespace
}  // namespace hd::test
