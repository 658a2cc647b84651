// Ray casts: layer masks, triggers, length, and colliders that move or leave the world.
#include <functional>

#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {

// Looking down +z from the origin: a trigger zone, a wall on layer 8, a box behind it.
const char* kCorridor = R"({"objects": [
  {"name": "Zone", "transform": {"position": [0, 0, 2]},
   "components": [{"type": "BoxCollider", "size": [4, 4, 1], "isTrigger": true}]},
  {"name": "Wall", "layer": 8, "transform": {"position": [0, 0, 5]},
   "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]}]},
  {"name": "Holder", "children": [
    {"name": "Back", "transform": {"position": [0, 0, 10]},
     "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]}]}
]})";

// All bits set but bit 8 (0xFFFFFEFF), so the wall drops out of the cast and the box behind it can
// be reached.
constexpr uint32_t kNot8 = ~(1u << 8);

}  // namespace

class RaycastTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so no ray is cast into
        // a half-loaded corridor.
        ASSERT_EQ(load_text(kCorridor), std::vector<std::string>{});
    }
    // The name of what a ray down +z hits, or "" for nothing.
    std::string cast(float length = 100, uint32_t mask = kAllLayers, bool triggers = false, float* distance = nullptr) {
        RaycastHit hit;
        // On a miss the function returns before distance is written, so the caller's starting
        // value stays in place.
        if (!engine->physics().raycast({0, 0, 0}, {0, 0, 1}, length, hit, mask, triggers)) return "";
        if (distance) *distance = hit.distance;
        return hit.object->name;
    }
};

TEST_F(RaycastTest, NearestHitAmongTheLayersOfTheMask) {
    struct Case {
        const char* what;
        float length;
        uint32_t mask;
        bool triggers;
        const char* want;
        float distance;
    };
    // Distances run to the near face, centre minus half the depth: Zone 2 - 0.5 = 1.5, Wall 5 -
    // 0.1 = 4.9, Back 10 - 0.5 = 9.5. That is why a length of 9.0 falls short of the box although
    // its centre is at 10.
    const Case cases[] = {
        {"every layer: the wall", 100, kAllLayers, false, "Wall", 4.9f},
        {"layer 8 left out: the box behind", 100, kNot8, false, "Back", 9.5f},
        {"too short to reach the box", 9.0f, kNot8, false, "", 0},
        {"only layer 8", 100, 1u << 8, false, "Wall", 4.9f},
        {"no layer", 100, 0, false, "", 0},
        {"triggers asked for", 100, kAllLayers, true, "Zone", 1.5f},
        {"endless", Physics::kInfinity, kNot8, false, "Back", 9.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float d = -1;
        EXPECT_EQ(cast(c.length, c.mask, c.triggers, &d), c.want);
        // An empty name means no hit is wanted, and then there is no distance to compare.
        if (*c.want) { EXPECT_NEAR(d, c.distance, 1e-3f); }
    }
}

TEST_F(RaycastTest, HitReportsPointNormalAndCollider) {
    RaycastHit hit;
    // Starts off the axis but inside the 4 by 4 face, which reaches 2 each way, so x and y must
    // carry through unchanged. The direction has length 2, and the point must still land on the
    // near face at 9.5.
    ASSERT_TRUE(Physics::raycast({1, 0.5f, 0}, {0, 0, 2}, hit, 100, kNot8));
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    // The normal points back at the ray's origin, against the direction of travel.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider, engine->find("/Holder/Back")->get_component<Collider>());
    EXPECT_EQ(hit.transform(), engine->find("/Holder/Back")->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction, no hit";
}

TEST_F(RaycastTest, CollidersLeaveTheWorldWithTheirObjects) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> leave, back;
    };
    // Each back undoes its leave, so the next case starts with the box in the world again.
    // Destruction has no way back and must stay last, or the opening ASSERT of a later case would
    // fail.
    const Case cases[] = {
        {"object deactivated", [](Engine& e) { e.find("/Holder/Back")->set_active(false); },
         [](Engine& e) { e.find("/Holder/Back")->set_active(true); }},
        {"parent deactivated", [](Engine& e) { e.find("/Holder")->set_active(false); },
         [](Engine& e) { e.find("/Holder")->set_active(true); }},
        {"collider disabled", [](Engine& e) { e.find("/Holder/Back")->get_component<Collider>()->set_enabled(false); },
         [](Engine& e) { e.find("/Holder/Back")->get_component<Collider>()->set_enabled(true); }},
        {"object destroyed",
         [](Engine& e) {
             e.destroy(e.find("/Holder/Back"));
             // Destruction is followed by a frame before the check; the other three cases expect
             // the collider gone with no frame in between.
             e.frame(0.02);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(cast(100, kNot8), "Back");
        // Read anew for each case. Holder has a single collider beneath it, so deactivating the
        // parent also lowers the count by exactly one.
        int before = engine->physics().collider_count();
        c.leave(*engine);
        EXPECT_EQ(cast(100, kNot8), "") << "nothing behind the wall any more";
        EXPECT_EQ(engine->physics().collider_count(), before - 1);
        // A std::function made from nullptr is empty and tests false.
        if (c.back) {
            c.back(*engine);
            EXPECT_EQ(cast(100, kNot8), "Back") << "back in the world";
        }
    }
}

TEST_F(RaycastTest, StaticCollidersFollowTheirTransforms) {
    struct Case {
        const char* what;
        std::function<void(Transform*)> edit;
        float distance;
    };
    // Near faces again: moved 8 - 0.5 = 7.5; depth tripled 10 - 1.5 = 8.5; parent at -2 gives 8 -
    // 0.5 = 7.5; turned by 90 degrees the 4-wide side lies along z, 10 - 2 = 8; under the wall 5 +
    // 10 - 0.5 = 14.5.
    const Case cases[] = {
        {"moved nearer",
         [](Transform* t) {
             t->set_position({0, 0, 8});
         },
         7.5f},
        {"scaled along the ray",
         [](Transform* t) {
             t->set_local_scale({1, 1, 3});
         },
         8.5f},
        {"parent moved",
         [](Transform* t) {
             t->parent()->set_local_position({0, 0, -2});
         },
         7.5f},
        {"turned so its long side faces the ray",
         [](Transform* t) {
             t->set_local_euler({0, 90, 0});
         },
         8.0f},
        // The world skips colliders whose transforms did not change: what else moves one counts too.
        {"its centre moved, the transform not",
         [](Transform* t) {
             t->object()->get_component<BoxCollider>()->center = {0, 0, -2};
         },
         7.5f},
        {"made deeper, the transform not",
         [](Transform* t) {
             t->object()->get_component<BoxCollider>()->size = {4, 4, 3};
         },
         8.5f},
        {"put under the wall, keeping its local place",
         [](Transform* t) { t->set_parent(Engine::get().find("/Wall")->transform()); }, 14.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* back = engine->find("/Holder/Back")->transform();
        c.edit(back);
        frames(1, 0.02);  // transforms go into the world with the step
        float d = -1;
        EXPECT_EQ(cast(100, kNot8, false, &d), "Back");
        EXPECT_NEAR(d, c.distance, 1e-3f);
        // Reparenting comes first: the reset of back->parent() below is meant for Holder, and
        // after the last case it would otherwise move the wall. All edits are undone whichever
        // case ran.
        back->set_parent(engine->find("/Holder")->transform());
        back->object()->get_component<BoxCollider>()->center = {};
        back->object()->get_component<BoxCollider>()->size = {4, 4, 1};
        back->parent()->set_local_position({});
        back->set_local_position({0, 0, 10});
        back->set_local_scale({1, 1, 1});
        back->set_local_rotation({});
        // Takes the restored pose into the world, so the next edit is a change of its own and not
        // merged with this reset.
        frames(1, 0.02);
    }
}

}  // namespace hd::test
