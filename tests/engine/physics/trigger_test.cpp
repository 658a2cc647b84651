// Trigger volumes: one enter per entry, on both sides, with the entering collider's tag.
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"
#include "support/trigger_probe.h"

namespace hd::test {

namespace {

// A zone that counts players, a player and a stranger floating outside it.
const char* kZone = R"({"objects": [
  {"name": "Zone", "tag": "Finish", "components": [
     {"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
     {"type": "TriggerProbe", "wanted": "Player"}]},
  {"name": "Player", "tag": "Player", "transform": {"position": [5, 0, 0]}, "components": [
     {"type": "SphereCollider", "radius": 0.25},
     {"type": "Rigidbody", "useGravity": false},
     {"type": "TriggerProbe"}]},
  {"name": "Stranger", "transform": {"position": [-5, 0, 0]}, "components": [
     {"type": "SphereCollider", "radius": 0.25},
     {"type": "Rigidbody", "useGravity": false}]}
]})";

// Each frame in these tests is handed this many seconds, so 80 frames make 1.6 s.
constexpr double kStep = 0.02;

}  // namespace

// Each test starts from a freshly loaded scene that has run one frame with both bodies outside the
// zone. The zone's 2-unit box reaches 1 unit from its centre, while the spheres wait 5 units away.
class TriggerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // load_text returns the load errors, so an empty list means the whole scene was accepted.
        // A failed assertion in SetUp keeps the test body from running on half a scene.
        ASSERT_EQ(load_text(kZone), std::vector<std::string>{});
        frames(1, kStep);
    }
    // The path must name an object in the scene, because the result of find is used unchecked. An
    // inactive object is still found, which the hiding test relies on.
    TriggerProbe* probe(const char* path) { return engine->find(path)->get_component<TriggerProbe>(); }
    // Moves the object in one jump, then runs two frames so that the overlap has been noticed and
    // the probes called before the test reads their counters.
    void put(const char* path, Vec3 p) {
        engine->find(path)->transform()->set_position(p);
        frames(2, kStep);
    }
};

TEST_F(TriggerTest, EachEntryRunsOnceAndTheEntrantsTagIsRead) {
    TriggerProbe* zone = probe("/Zone");
    TriggerProbe* player = probe("/Player");
    put("/Player", {0, 0, 0});
    EXPECT_EQ(zone->enters, 1);
    EXPECT_EQ(zone->last_tag, "Player");
    frames(10, kStep);
    EXPECT_EQ(zone->enters, 1) << "staying inside is not another entry";

    put("/Player", {5, 0, 0});
    EXPECT_EQ(zone->exits, 1);
    // The sphere now reaches from x = 0.25 to 0.75, wholly inside the zone.
    put("/Player", {0.5f, 0, 0});
    EXPECT_EQ(zone->enters, 2);
    // The entrant hears of the zone too.
    EXPECT_EQ(player->enters, 2);
    EXPECT_EQ(player->last_tag, "Finish");

    // Player is still at x = 0.5, so the two centres are about 0.71 apart. That is more than the
    // two radii of 0.25 together, and the spheres do not touch each other.
    put("/Stranger", {0, 0.5f, 0});
    // Two entries by Player and one by Stranger: seen counts every entrant, while enters counts
    // those with the wanted tag.
    EXPECT_EQ(zone->seen, 3);
    EXPECT_EQ(zone->last_tag, "Untagged");
    EXPECT_EQ(zone->enters, 2) << "a body without the right tag does not count";
}

TEST_F(TriggerTest, ComingBackFromInactiveIsAnEntry) {
    TriggerProbe* zone = probe("/Zone");
    put("/Player", {0, 0, 0});
    ASSERT_EQ(zone->enters, 1);
    engine->find("/Player")->set_active(false);
    frames(2, kStep);
    EXPECT_EQ(zone->exits, 0) << "leaving the world is not an exit";
    engine->find("/Player")->set_active(true);
    frames(2, kStep);
    EXPECT_EQ(zone->enters, 2);
}

TEST_F(TriggerTest, AReactionThatHidesTheEntrantTakesEffectAtOnce) {
    TriggerProbe* zone = probe("/Zone");
    // The zone's probe now deactivates the entrant from inside its own enter call, before the
    // entrant's probe has been called.
    zone->hide_entrant = true;
    put("/Player", {0, 0, 0});
    EXPECT_EQ(zone->enters, 1);
    EXPECT_FALSE(engine->find("/Player")->active_self());
    EXPECT_EQ(probe("/Player")->enters, 0) << "hidden before its own call";
    put("/Stranger", {0, 0, 0});
    // Player and then Stranger: the zone goes on reporting after a reaction has changed the scene.
    EXPECT_EQ(zone->seen, 2);
}

TEST_F(TriggerTest, MovingIntoTheZoneByVelocityEntersIt) {
    TriggerProbe* zone = probe("/Zone");
    engine->find("/Player")->get_component<Rigidbody>()->set_velocity({-5, 0, 0});
    frames(80, kStep);  // 1.6 s: from x = 5 to x = -3
    EXPECT_EQ(zone->enters, 1);
    EXPECT_EQ(zone->exits, 1) << "it flew through";
    // The bound is the zone's far face, not the exact end point of about x = -3, so small
    // differences in stepping do not matter.
    EXPECT_LT(engine->find("/Player")->transform()->position().x, -1.0f) << "a trigger does not stop a body";
}

TEST_F(TriggerTest, NoTriggersAtTimeScaleZero) {
    // The object still moves and frames still run, but the overlap must stay unreported until time
    // flows again.
    engine->time.time_scale = 0;
    put("/Player", {0, 0, 0});
    frames(10, kStep);
    EXPECT_EQ(probe("/Zone")->enters, 0);
    engine->time.time_scale = 1;
    frames(2, kStep);
    EXPECT_EQ(probe("/Zone")->enters, 1);
}

}  // namespace hd::test
