/*
 * Runs whole driver scripts through play() and checks the exit code, the printed text and the
 * state left in the engine. The code is 0 when the script passes, 1 when an expectation fails and
 * 2 when the script is wrong or a command cannot be carried out. A script is checked in full
 * before its first command runs. Several play() calls in one test share the engine, so scene,
 * preferences and frame count carry over from one script to the next.
 */
#include "app/driver.h"

#include <fstream>

#include "app/app_fixture.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace hd::test {
namespace {

using DriverRun = AppTest;

// start itself counts no frame: after "frames 2" both Time.frameCount and the summary say 2.
TEST_F(DriverRun, PassingScriptReportsItsExpectations) {
    EXPECT_EQ(play("start AppTest\nexpect Gauge.aim.x == 1\nframes 2\nexpect Time.frameCount == 2\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "script passed: 2 expectations, 2 frames\n");
}

TEST_F(DriverRun, FailureNamesItsLineBothValuesAndStopsThere) {
    EXPECT_EQ(play("start AppTest\n\nexpect Gauge.limits.high == 5\nset prefs After 1\n"), 1);
    EXPECT_EQ(err.str(),
              "t.hds:3: expectation failed: expect Gauge.limits.high == 5\n"
              "  expected: == 5 (int)\n"
              "  actual:   4 (float)\n");
    EXPECT_FALSE(engine->prefs().has_key("After"));
}

TEST_F(DriverRun, MistakesAnywhereStopTheScriptBeforeItRuns) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each script opens with a valid "frames 5", so a mistake found too late would show as frames
    // already run. Most messages are fragments looked up in the error text. The range rows go past
    // what the target holds: 99999999999 exceeds an int, 3.5e38 a float and 1e400 a double. "1e3"
    // is refused for a preference because its kind is taken from the spelling, and a float there
    // needs a point.
    const Case cases[] = {
        {"frames 5\njump 3\n", "t.hds:2: script error: unknown command \"jump\""},
        {"frames 5\nexpect /Panel.nosuch == 1\n", "t.hds:2: script error: no registered type has a field \"nosuch\""},
        {"frames 5\nwait -1\n", "wait cannot go back in time"},
        {"frames 5\nframes 1.5\n", "not a whole number of frames"},
        {"frames 5\nexpect Gauge.aim = 1\n", "is not one of == != < <= > >="},
        {"frames 5\nset prefs Big 1e3\n", "a float with a point"},
        {"frames 5\nset prefs On true\n", "a float with a point"},
        {"frames 5\ncall Gauge.Explode\n", "Gauge has no operation \"Explode\""},
        {"frames 5\nfocus away\n", "focus lost | focus gained"},
        {"frames 5\nscreen 0 10\n", "between 1 and 100000"},
        {"frames 5\ndump everything\n", "dump prefs|events|log|objects"},
        {"frames 5\nset Gauge.aim yes\n", "neither a value"},
        {"frames 5\nframes 99999999999999999999\n", "is out of range"},
        {"frames 5\nframes 0x10\n", "not a whole number of frames"},
        {"frames 5\nframes 300000\n", "out of range for a whole number of frames (at most 216000)"},
        {"frames 5\nwait 1e300\n", "out of range for a number of seconds"},
        {"frames 5\nwait inf\n", "is not a number of seconds"},
        {"frames 5\nuntil Time.frameCount == 9 within 1e300\n", "out of range for a number of seconds"},
        {"frames 5\nset prefs K 99999999999\n", "out of range for an int preference"},
        {"frames 5\nset prefs K 3.5e38\n", "out of range for a float preference"},
        {"frames 5\nexpect Gauge.aim.x == 1e400\n", "\"1e400\" is out of range"},
        {"frames 5\nclock +1e300\n", "out of range for a number of hours"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(play(c.script), 2) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\n" << err.str();
        // The cases share one engine, so a script that did get to run would leave its 5 frames
        // behind and be caught here.
        EXPECT_EQ(engine->time.frame_count, 0) << c.script;
    }
}

// The entry is written as the float 60.0 and compared with the int 60, which holds because the two
// kinds compare as numbers.
TEST_F(DriverRun, RecordsAndListEntriesAreWrittenThroughTheScript) {
    EXPECT_EQ(play("start AppTest\nset Gauge.limits.marks[1] 60.0\nexpect Gauge.limits.marks[1] == 60\n"), 0)
        << err.str();
}

TEST_F(DriverRun, AScriptThatCannotBeReadIsAnError) {
    play("");
    // On some platforms a folder can be opened like a file and fails only when read, so a
    // successful open alone does not prove there is a script.
    EXPECT_EQ(driver->run_file(folder.path()), 2) << "a folder is no script";
    EXPECT_NE(err.str().find("cannot read the script"), std::string::npos) << err.str();
}

// A command given something it cannot use ends with 2, like a spelling mistake, even where the
// fault shows only in the live scene. The two tap rows tell an object that exists off any canvas
// from one that does not exist.
TEST_F(DriverRun, InputCommandsCheckWhatTheyAreGiven) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"start AppTest\ntap /Panel\n", "cannot tap /Panel: it is not on a canvas"},
        {"start AppTest\ntap /Nowhere\n", "cannot tap /Nowhere"},
        {"axis Jump 1\n", "\"Jump\" is not an axis"},
        {"axis Horizontal 2\n", "is not an axis value from -1 to 1"},
        {"key sideways Space\n", "the form is: key down|up KEYCODE"},
        {"key down Shift\n", "\"Shift\" is not a key code"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(play(c.script), 2) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\n" << err.str();
    }
}

TEST_F(DriverRun, RunTimeProblemsAreScriptErrors) {
    struct Case {
        const char* script;
        const char* message;
    };
    // These scripts are well formed and fail only when carried out. The result is 2 even for the
    // expect in the last row: an index past the end is an error in the script, whereas a
    // comparison that does not hold gives 1. Most rows have no start command and rely on the
    // default scene being loaded for them.
    const Case cases[] = {
        {"start Nowhere\n", "scene \"Nowhere\" could not be loaded"},
        {"set Gauge.armed \"yes\"\n", "cannot set Gauge.armed (false (bool)) to \"yes\" (string)"},
        {"set /Panel.activeInHierarchy false\n", "cannot be written"},
        {"set /Gone.active false\n", "cannot set /Gone.active: no object /Gone"},
        {"call Gauge.Arm 1\n", "takes true or false, not 1 (int)"},
        {"call Gauge.Arm\n", "takes true or false, not nothing"},
        {"call /Panel/Needle.Arm true\n", "has no operation \"Arm\""},
        {"expect Gauge.steps[9].low == 1\n", "[9] is past its end"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(play(c.script), 2) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\n" << err.str();
    }
}

// The order matters: the preference script must come first, while no scene is loaded. The second
// script names an instance field of Gauge, and that alone brings in the default scene.
TEST_F(DriverRun, StartsTheDefaultSceneWhenTheScriptNeedsOne) {
    EXPECT_EQ(play("set prefs Day 2\nexpect prefs Day == 2\n"), 0) << err.str();
    EXPECT_EQ(engine->scenes().active_name(), "");  // preferences alone need no scene
    EXPECT_EQ(play("expect Gauge.aim.z == 3\n"), 0) << err.str();
    EXPECT_EQ(engine->scenes().active_name(), "AppTest");
}

TEST_F(DriverRun, WaitsInWholeFramesAndUntilStopsWhenItHolds) {
    struct Case {
        const char* script;
        long long frames;
        int rc;
    };
    // A second is 60 frames, so "wait 0.01" is 0.6 of a frame and becomes 1. "within 1" allows 60
    // frames and the condition is checked again after the last of them: >= 60 still passes, while
    // >= 61 gives up after 60 frames with code 1.
    const Case cases[] = {
        {"wait 1\n", 60, 0},
        {"wait 0.01\n", 1, 0},  // rounded up to a whole frame
        {"wait 0\n", 0, 0},
        {"until Time.frameCount >= 10\n", 10, 0},
        {"until Time.frameCount >= 60 within 1\n", 60, 0},
        {"until Time.frameCount >= 61 within 1\n", 60, 1},
        {"until Time.frameCount >= 0 within 0\n", 0, 0},  // checked before the first frame
    };
    for (auto& c : cases) {
        // Each case needs a fresh engine, as the frame count carries over: after the 60 frames of
        // the first case, ">= 10" would hold at once and run no frames. The old engine is let go
        // before SetUp() builds the next.
        engine = nullptr;
        SetUp();
        EXPECT_EQ(play(c.script), c.rc) << c.script << err.str();
        EXPECT_EQ(driver->frames_run(), c.frames) << c.script;
    }
}

TEST_F(DriverRun, SetsPreferencesByTheLiteralsKind) {
    ASSERT_EQ(play("set prefs I 3\nset prefs F 1.0\nset prefs S \"x y\"\nset prefs N -2\n"), 0) << err.str();
    Prefs& p = engine->prefs();
    EXPECT_EQ(p.get_int("I"), 3);
    // The default of -1 tells a stored 1.0 from an absent key. Asking for the same key as an int
    // gives the default back, because the kinds are kept apart.
    EXPECT_FLOAT_EQ(p.get_float("F", -1), 1.0f);
    EXPECT_EQ(p.get_int("F", -1), -1);  // stored as a float, not an int
    EXPECT_EQ(p.get_string("S"), "x y");
    EXPECT_EQ(p.get_int("N"), -2);
    // Through a script the stored float does equal the int 1, and an absent key reads as null, not
    // as an error.
    EXPECT_EQ(play("expect prefs F == 1\nexpect prefs Absent == null\nexpect prefs S != \"x\"\n"), 0) << err.str();
}

TEST_F(DriverRun, CallsOperationsWithLiteralAndReferenceArguments) {
    // An operation can be called on a component by type, or on an object path, which reaches the
    // object's own SetActive or, in the second script below, the Arm of its Gauge.
    ASSERT_EQ(play("call Gauge.Arm true\ncall Gauge.Point /AppTest/Inner\ncall /Panel/Needle.SetActive false\n"), 0)
        << err.str();
    Gauge* g = gauge();
    EXPECT_TRUE(g->armed);
    ASSERT_TRUE(g->pointed);
    EXPECT_EQ(g->pointed->object()->name, "Inner");  // an object argument gives its Transform
    EXPECT_FALSE(engine->find("/Panel/Needle")->active_self());
    // Continues in the same scene, where armed is true, so the final expectation holds only if the
    // call through /Panel worked. Gauge.Point takes a field that already holds a reference as well
    // as an object path.
    EXPECT_EQ(play("call /Panel.Arm false\ncall Gauge.Point Gauge.pointed\nexpect Gauge.armed == false\n"), 0)
        << err.str();
}

// The events are read from a file with one JSON object a line. The torn last line must be passed
// over without hiding the complete ones before it.
TEST_F(DriverRun, ExpectationsOnTheSceneTheLogAndEvents) {
    {
        // The inner block closes the stream, so the text is on disk before the script looks for
        // events.
        std::ofstream ev(folder.path() / "analytics_events.jsonl");
        ev << R"({"time":"2024-01-01T10:00:00.000","name":"Start_Level"})"
              "\n"
           << R"({"time":"2024-01-01T10:00:01.000","name":"1"})"
              "\n"
           << R"({"time":"2024-01-01T10:00:02.0)";  // torn by a crash
    }
    // Logged before the script starts, and still found by it; part of the message is enough to
    // match.
    Log::info("door opened at last");
    EXPECT_EQ(play("start AppTest\nexpect scene AppTest\nexpect log \"door opened\"\nexpect event Start_Level\n"), 0)
        << err.str();
    EXPECT_EQ(play("expect event Complete_Level\n"), 1);
    EXPECT_NE(err.str().find("actual:   events Start_Level, 1, "), std::string::npos) << err.str();
    EXPECT_EQ(play("expect log \"window opened\"\n"), 1);
    EXPECT_EQ(play("expect scene Menu\n"), 1);
    EXPECT_NE(err.str().find("actual:   scene \"AppTest\""), std::string::npos) << err.str();
}

TEST_F(DriverRun, DeviceCommandsReachTheDeviceAndItsListeners) {
    // Filled by the listener while play() runs. The script loses focus twice in a row, yet only
    // one false may arrive.
    std::vector<bool> heard;
    device().add_focus_listener([&](bool f) { heard.push_back(f); });
    ASSERT_EQ(play("offline\nfocus lost\nfocus lost\nfocus gained\nclock -1.5\nscreen 800 600\n"), 0) << err.str();
    EXPECT_EQ(device().reachability(), Reachability::NotReachable);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));  // changes only
    EXPECT_DOUBLE_EQ(device().clock_offset_hours(), -1.5);
    EXPECT_EQ(engine->screen_width(), 800);
    EXPECT_EQ(engine->screen_height(), 600);
}

TEST_F(DriverRun, PrintsAndDumps) {
    ASSERT_EQ(play("set prefs Day 1\nprint Gauge.aim\nprint /Gone.active\nprint \"note\"\ndump prefs\n"), 0)
        << err.str();
    // An absent thing is printed as null with its reason and the script goes on, unlike set, which
    // stops with an error. A quoted word prints as bare text. The count of one key relies on the
    // preferences being empty when the test begins.
    EXPECT_EQ(out.str(),
              "Gauge.aim = (1, 2, 3) (vector3)\n"
              "/Gone.active = null (no object /Gone)\n"
              "note\n"
              "prefs: 1 keys\n"
              "  Day = 1 (int)\n"
              "script passed: 0 expectations, 0 frames\n");
    ASSERT_EQ(play("dump objects\n"), 0);
    // Indentation shows parent and child, and the brackets list each object's components by type.
    EXPECT_NE(out.str().find("  Panel [Transform, Gauge]\n    Needle [Transform]\n"), std::string::npos) << out.str();
}

// start() is needed because the object is destroyed from C++ before the script runs. The script
// must then go on with the scene as it is: loading it again would bring Needle back and make the
// null comparisons fail.
TEST_F(DriverRun, DestroyedReferencesCompareAsNull) {
    start();
    engine->destroy(engine->find("/Panel/Needle"));
    EXPECT_EQ(play("frames 1\nexpect Gauge.pointed == null\nexpect /Panel/Needle == null\nexpect /Panel != null\n"), 0)
        << err.str();
}

}  // namespace
}  // namespace hd::test
