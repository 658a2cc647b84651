// Action lists on trigger zones: only the player sets them off, each time she walks in; and the
// clip entry that plays on the zone's own animation player.
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "game/player/player_fixture.h"
#include "gameplay/event_handler.h"

namespace hd::test {
namespace {

// Two scene entries without enclosing brackets, to be joined with others by commas. The box is
// centred on z 4 and 2 deep, so it spans z 3 to 5. Mark starts inactive, so finding it active
// shows that the list ran.
const char* kZone = R"({ "name": "Zone", "transform": { "position": [0, 1, 4] },
    "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                    { "type": "Event_Handler", "Action_PerForm": [ { "target": "/Mark", "call": "SetActive", "arg": true } ] } ] },
    { "name": "Mark", "active": false })";

class ZoneTest : public PlayerWorld {
protected:
    int runs = 0;
    // Adds a counter beside the entry from the scene. Call it after each load, since it attaches
    // to the zone of the scene loaded at that moment.
    void count_runs() {
        component<Event_Handler>("/Zone")->Action_PerForm.add_listener([this](const Value&) { ++runs; });
    }
};

TEST_F(ZoneTest, OnlyThePlayerTagSetsOffTheList) {
    struct Case {
        const char* tag;
        int runs;
    };
    // Two visits give "Player" two runs; the lower-case "player" shows that the tag must match in
    // case.
    const Case cases[] = {{"Player", 2}, {"Untagged", 0}, {"Pick", 0}, {"player", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // googletest sets up once per test, so each case renews the world by hand. The fixture
        // object itself stays, which is why runs is zeroed below.
        TearDown();
        SetUp();
        load(std::string(kZone) + R"(, { "name": "Visitor", "tag": ")" + c.tag +
             R"(", "transform": { "position": [0, 1, 0] },
            "components": [ { "type": "Rigidbody", "useGravity": false }, { "type": "SphereCollider", "radius": 0.3 } ] })");
        runs = 0;
        count_runs();
        Transform* visitor = find("/Visitor")->transform();
        // The visitor is first seen outside, then held three frames at each place, so that every
        // entry and exit can be noticed.
        frames(3);
        for (int visit = 0; visit < 2; ++visit) {  // in, out, and in again
            visitor->set_position({0, 1, 4});
            frames(3);
            visitor->set_position({0, 1, 0});
            frames(3);
        }
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(find("/Mark")->active_self(), c.runs > 0);
    }
}

TEST_F(ZoneTest, WalkingIntoAZoneRunsItOnce) {
    load(std::string(kFloor) + "," + kZone + "," + player_entry() + "," + kControls);
    count_runs();
    axis("Vertical", 1);
    seconds(2.5);  // through the zone and out the far side
    axis("Vertical", 0);
    // The zone ends at z 5, so this proves she walked out the far side and did not merely stop
    // inside after one run.
    EXPECT_GT(find("/Player")->transform()->position().z, 5.5f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(find("/Mark")->active_self());
}

TEST_F(ZoneTest, AnimationEntryPlaysOnTheZoneItself) {
    load(std::string(kZone));
    auto* handler = component<Event_Handler>("/Zone");
    {
        // Without an Animation on the zone, the call must only log the problem.
        LogCapture log;
        handler->Animation_Play("Open");
        EXPECT_TRUE(log.contains("no Animation"));
    }
    auto* player = find("/Zone")->add_component<Animation>();
    auto clip = std::make_unique<AnimationClip>();
    clip->name = "Open";
    clip->length = 1;
    player->add_clip(std::move(clip));
    handler->Animation_Play("Open");
    // An assertion, because the next line dereferences the current clip.
    ASSERT_TRUE(player->current());
    EXPECT_EQ(player->current()->name, "Open");
    EXPECT_TRUE(player->is_playing());
}

}  // namespace
}  // namespace hd::test
