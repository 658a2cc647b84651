/*
 * Plays inline clips on a small scene and checks what they do to it, frame by frame. A test wraps
 * its clip's JSON in the scene text, loads it and steps the clock; the player then moves objects
 * through tracks and calls operations through events. Recorder components on the camera and the
 * arm take those calls, and the tests read their counter, note and shared journal. Most steps are
 * an eighth of a second, so the expected times and poses can be worked out by hand.
 */
#include "engine/anim/animation.h"
#include "engine/object.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {

// A camera with an arm and a hand, a recorder to receive events, and one player with an inline clip.
std::string scene_with_clip(const std::string& clip, bool autoplay = true) {
    // The clip text goes straight into the "clips" list, so a caller can pass several clips
    // separated by commas.
    return R"({ "objects": [ { "name": "Cam", "components": [
        { "type": "Recorder", "label": "cam" },
        { "type": "Animation", "playAutomatically": )" +
           std::string(autoplay ? "true" : "false") + R"(, "clips": [ )" + clip + R"( ] } ],
      "children": [ { "name": "Arm", "components": [ { "type": "Recorder", "label": "arm" } ],
                      "children": [ { "name": "Hand" } ] } ] } ] })";
}

}  // namespace

class AnimationTest : public EngineTest {
protected:
    // Loads the scene and looks up the objects the tests use. A scene with errors stops here,
    // before the pointers are set.
    void load(const std::string& clip, bool autoplay = true) {
        auto errors = load_text(scene_with_clip(clip, autoplay));
        ASSERT_TRUE(errors.empty()) << errors.front();
        cam = engine->find("/Cam");
        player = cam->get_component<Animation>();
        rec = cam->get_component<Recorder>();
    }
    // The journal is shared by all recorders; the "cam:" label picks out the camera's own.
    int pings() const { return int(std::count(Recorder::journal().begin(), Recorder::journal().end(), "cam:Ping")); }
    void step(int n) { frames(n, 0.125); }  // exact in binary, so event times are met exactly

    Object* cam = nullptr;
    Animation* player = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(AnimationTest, EventsFireOnceEachAtTheirTimes) {
    load(R"({ "name": "Intro", "length": 1, "events": [
        { "time": 0, "call": "Ping" }, { "time": 0.5, "call": "Add", "arg": 1 }, { "time": 1, "call": "SetNote", "arg": "end" } ] })");
    EXPECT_TRUE(player->is_playing()) << "plays its first clip when enabled";

    // The clip is playing already, but its event at 0 waits for the first step that moves time
    // forward.
    engine->time.time_scale = 0;
    step(4);
    EXPECT_EQ(pings(), 0) << "nothing advances at time scale 0, not even the event at 0";
    EXPECT_EQ(player->time(), 0);

    engine->time.time_scale = 1;
    step(1);
    EXPECT_EQ(pings(), 1);
    step(3);  // 0.5 (Ping counted one)
    EXPECT_EQ(rec->counter, 2);
    EXPECT_EQ(rec->note, "");
    step(4);  // 1.0: the event at the clip's end
    EXPECT_EQ(rec->note, "end");
    EXPECT_FALSE(player->is_playing());
    // A further second past the end: a finished clip must not fire anything again.
    step(8);
    EXPECT_EQ(pings(), 1);
    EXPECT_EQ(rec->counter, 2);
}

TEST_F(AnimationTest, ABigStepFiresTheEventsItCrossesInOrder) {
    // The events are listed out of order on purpose, to show that their times decide and not their
    // places in the file.
    load(R"({ "name": "Intro", "length": 1, "events": [
        { "time": 0.4, "call": "SetNote", "arg": "b" }, { "time": 0.2, "call": "SetNote", "arg": "a" }, { "time": 0.3, "call": "Ping" } ] })");
    std::vector<std::string> note_at_ping;
    // Keeps the note as it stands at the moment of the Ping. Finding "a" there proves that the
    // event at 0.2 had run and the one at 0.4 had not.
    rec->on_ping.add_listener([&](const Value&) { note_at_ping.push_back(rec->note); });
    step(1);  // 0.125: none yet
    EXPECT_EQ(pings(), 0);
    frames(1, 1.0 / 3);  // to 0.458: all three, sorted by time
    EXPECT_EQ(note_at_ping, std::vector<std::string>{"a"});
    EXPECT_EQ(rec->note, "b");
}

TEST_F(AnimationTest, ALoopingClipFiresItsEventsEveryLoop) {
    load(R"({ "name": "Blink", "length": 0.5, "loop": true, "events": [ { "time": 0.25, "call": "Ping" } ] })");
    step(16);  // 2 s: four loops
    EXPECT_EQ(pings(), 4);
    EXPECT_TRUE(player->is_playing());
    // 2 s is exactly four loops of 0.5 s, and the time wraps to 0 instead of resting at the clip's
    // end.
    EXPECT_DOUBLE_EQ(player->time(), 0);
}

TEST_F(AnimationTest, TracksMoveTheObjectAndItsChildren) {
    // The clip gives no length, so it lasts until its last key, at 1 s. Track paths are relative
    // to the player's object, and an empty path means that object itself.
    load(R"({ "name": "Reach", "tracks": [
        { "path": "Arm/Hand", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 4, 0]]] },
        { "path": "Arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]] },
        { "path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [1, [3, 3, 3]]] },
        { "path": "Arm", "property": "active", "keys": [[0, true], [0.5, false], [0.75, true]] },
        { "path": "Arm", "property": "Recorder.speed", "keys": [[0, 0], [1, 10]] } ] })");
    Object* arm = engine->find("/Cam/Arm");
    Object* hand = engine->find("/Cam/Arm/Hand");
    auto* arm_rec = arm->get_component<Recorder>();

    // A quarter of the way along each track: (2, 4, 0) × 0.25 = (0.5, 1, 0), 90° × 0.25 = 22.5°,
    // scale 1 + 2 × 0.25 = 1.5 and speed 10 × 0.25 = 2.5.
    step(2);  // 0.25
    EXPECT_EQ(hand->transform()->local_position(), (Vec3{0.5f, 1, 0}));
    EXPECT_NEAR(arm->transform()->local_euler().y, 22.5f, 1e-3f);
    EXPECT_EQ(cam->transform()->local_scale(), (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(arm->active_self());
    EXPECT_FLOAT_EQ(arm_rec->speed, 2.5f);

    step(2);  // 0.5: the step key switches the arm off and holds
    EXPECT_FALSE(arm->active_self());
    EXPECT_EQ(hand->transform()->local_position(), (Vec3{1, 2, 0})) << "an inactive child still follows its track";
    // To 0.75. The player sits on the camera, so switching the arm off did not stop the track that
    // switches it on again.
    step(2);
    EXPECT_TRUE(arm->active_self());

    step(4);  // past the end: the last pose stays
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(hand->transform()->local_position(), (Vec3{2, 4, 0}));
    EXPECT_NEAR(arm->transform()->local_euler().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(arm_rec->speed, 10);
}

TEST_F(AnimationTest, ADisabledPlayerStandsStill) {
    load(
        R"({ "name": "Move", "length": 1, "tracks": [ { "path": "Arm", "property": "position", "keys": [[0, [0, 0, 0]], [1, [8, 0, 0]]] } ],
              "events": [ { "time": 0.5, "call": "Ping" } ] })",
        false);
    Object* arm = engine->find("/Cam/Arm");
    player->play("Move");
    step(2);
    // Disabling holds the time and the pose at 0.25 s, where x is 8 × 0.25 = 2, instead of
    // rewinding.
    player->set_enabled(false);
    step(4);
    EXPECT_DOUBLE_EQ(player->time(), 0.25);
    EXPECT_EQ(arm->transform()->local_position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(pings(), 0);

    player->set_enabled(true);  // not playing automatically: it goes on from where it stood
    // Another 0.25 s from the held time reaches exactly 0.5, where the event fires and x is 4.
    step(2);
    EXPECT_EQ(pings(), 1);
    EXPECT_EQ(arm->transform()->local_position(), (Vec3{4, 0, 0}));
}

TEST_F(AnimationTest, AnEventThatDisablesThePlayerHoldsTheRestOfItsStep) {
    load(
        R"({ "name": "Cut", "length": 1, "events": [ { "time": 0.1, "call": "Ping" }, { "time": 0.2, "call": "Add", "arg": 10 } ] })",
        false);
    player->play("Cut");
    // Disables the player from inside its own event, while a second event of the same step is
    // still due.
    rec->on_ping.add_listener([&](const Value&) { player->set_enabled(false); });
    frames(1, 0.25);
    EXPECT_EQ(rec->counter, 1) << "Ping counted; the later event waits";
    player->set_enabled(true);
    // The held event at 0.2 now runs and adds 10 to the 1 from Ping. Ping does not run again, so
    // the player must remember which events it has already fired.
    frames(1, 0.125);
    EXPECT_EQ(rec->counter, 11);
    EXPECT_EQ(pings(), 1);
}

TEST_F(AnimationTest, PlayByNameAndTheDefaultClip) {
    load(R"({ "name": "A", "length": 1 }, { "name": "B", "length": 1, "events": [ { "time": 0, "call": "Ping" } ] })",
         false);
    EXPECT_FALSE(player->is_playing());
    // Names the clip that play() without an argument starts; B is second in the list, so taking
    // the first would show.
    player->clip = "B";
    player->play();
    EXPECT_TRUE(player->is_playing("B"));
    step(1);
    EXPECT_EQ(pings(), 1);

    LogCapture log;
    player->play("Missing");
    EXPECT_TRUE(log.contains("no clip named \"Missing\""));
    EXPECT_TRUE(player->is_playing("B")) << "an unknown name leaves playback alone";

    // Playing the clip that is already running rewinds it, so its event at 0 fires a second time.
    player->play("B");  // from the beginning again
    step(1);
    EXPECT_EQ(pings(), 2);
    // Stopping rewinds to 0, unlike disabling, which keeps the time.
    player->stop();
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->time(), 0);
}

TEST_F(AnimationTest, EventsWithoutAReceiverAreLoggedAndPlaybackGoesOn) {
    load(R"({ "name": "Cut", "length": 1, "events": [
        { "time": 0.1, "call": "Nope" }, { "time": 0.2, "call": "Add", "arg": "ten" },
        { "time": 0.3, "call": "SetActive", "arg": false } ] })");
    LogCapture log;
    // To 0.375, past all three events. The two that fail must not keep the third from running.
    step(3);
    EXPECT_TRUE(log.contains("animation event \"Nope\" has no receiver on /Cam"));
    EXPECT_TRUE(log.contains("Recorder.Add takes an integer, the event gives a string"));
    EXPECT_FALSE(cam->active_self()) << "the object's own operations come after its components'";
}

}  // namespace hd::test
