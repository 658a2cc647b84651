// The reusable interactions beyond a plain zone: the zone the player must stay in for a
// moment, and the counter of like actions done in any order.
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "game/player/player_fixture.h"
#include "gameplay/stay_zone.h"
#include "gameplay/task_counter.h"

namespace hd::test {
namespace {

// The visitor has the Player tag but is a plain body that falls under no gravity, so the tests
// place it exactly and time its stay without walking.
const char* kStay = R"({ "name": "Zone", "transform": { "position": [0, 1, 4] },
    "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                    { "type": "Stay_Zone", "seconds": 1.0, "Indicator": "/Ring",
                      "Action_PerForm": [ { "target": "/Mark", "call": "SetActive", "arg": true } ] } ] },
    { "name": "Mark", "active": false }, { "name": "Ring", "active": false },
    { "name": "Visitor", "tag": "Player", "transform": { "position": [0, 1, 0] },
      "components": [ { "type": "Rigidbody", "useGravity": false }, { "type": "SphereCollider", "radius": 0.3 } ] })";

class StayZoneTest : public PlayerWorld {
protected:
    // Everything is loaded here, so each test begins with the visitor outside at z = 0 and the
    // counter attached. The two frames let the scene settle before the first entry.
    void SetUp() override {
        PlayerWorld::SetUp();
        load(kStay);
        zone = component<Stay_Zone>("/Zone");
        zone->Action_PerForm.add_listener([this](const Value&) { ++runs; });
        visitor = find("/Visitor")->transform();
        frames(2);
    }
    void enter() { visitor->set_position({0, 1, 4}); }
    void leave() { visitor->set_position({0, 1, 0}); }

    Stay_Zone* zone = nullptr;
    Transform* visitor = nullptr;
    int runs = 0;
};

TEST_F(StayZoneTest, RunsOnceAfterTheWaitInside) {
    enter();
    // The wait is 1.0 s: 0.8 s is still short of it, and 0.4 s more makes 1.2 s, which leaves room
    // for the frames needed to notice the entry.
    seconds(0.8);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(active("/Ring")) << "the indicator shows while she waits";
    seconds(0.4);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(active("/Mark"));
    EXPECT_FALSE(active("/Ring"));
    seconds(3);  // staying on runs nothing more, nor does coming back
    leave();
    frames(3);
    enter();
    seconds(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(StayZoneTest, SteppingOutStartsTheWaitAgain) {
    enter();
    seconds(0.7);
    leave();
    frames(3);
    EXPECT_FALSE(active("/Ring"));
    enter();
    seconds(0.7);
    EXPECT_EQ(runs, 0) << "0.7 s twice is not one full second";
    // The second stay now totals 1.2 s by itself, so the list runs without help from the first.
    seconds(0.5);
    EXPECT_EQ(runs, 1);
}

TEST_F(StayZoneTest, APauseHoldsTheWait) {
    enter();
    seconds(0.5);
    // Frames still step for 2 s, but scaled time stands still. A wait counted in real time or in
    // frames would finish here; this one keeps its 0.5 s and ends after 0.6 s more.
    engine->time.time_scale = 0;
    seconds(2);
    EXPECT_EQ(runs, 0);
    engine->time.time_scale = 1;
    seconds(0.6);
    EXPECT_EQ(runs, 1);
}

TEST_F(StayZoneTest, OnlyThePlayerCounts) {
    // The tag is changed before the entry, so the body, its path and its stay are the same as in
    // the other tests and only the tag differs.
    find("/Visitor")->tag = "Pick";
    enter();
    seconds(2);
    EXPECT_EQ(runs, 0);
}

// In the format, {0} is the count so far and {1} the number needed.
const char* kCounter = R"({ "name": "Label", "components": [ { "type": "Text", "text": "" } ] },
    { "name": "Done", "active": false },
    { "name": "Counter", "components": [ { "type": "Task_Counter", "needed": 3, "Label": "/Label:Text",
        "format": "Toys in the box: {0} of {1}",
        "Action_PerForm": [ { "target": "/Done", "call": "SetActive", "arg": true } ] } ] })";

TEST_F(PlayerWorld, TaskCounterShowsProgressAndFinishesAtTheNumberNeeded) {
    load(kCounter);
    auto* counter = component<Task_Counter>("/Counter");
    Text* label = find("/Label")->get_component<Text>();
    const char* after[] = {"Toys in the box: 1 of 3", "Toys in the box: 2 of 3"};
    for (const char* text : after) {
        counter->Count();
        EXPECT_EQ(label->text, text);
        EXPECT_FALSE(active("/Done"));
    }
    counter->Count();
    EXPECT_TRUE(active("/Done"));
    // The third count runs the list but doesn't write "3 of 3", so text set by that list would not
    // be overwritten.
    EXPECT_EQ(label->text, "Toys in the box: 2 of 3") << "the finished task's list names the next one";
    LogCapture log;
    // Hidden again by hand, so that a second run of the list would show up as Done turning active.
    find("/Done")->set_active(false);
    counter->Count();
    EXPECT_FALSE(active("/Done")) << "its list runs once";
    EXPECT_TRUE(log.contains("counted past 3"));
}

}  // namespace
}  // namespace hd::test
