// Rigid bodies: standing, walking, forces, kinematic moves, bodies built from child colliders.
#include <cmath>

#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/registry.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {

// Fifty frames of this length make one second of game time, which the distances below rely on.
constexpr double kStep = 0.02;  // one physics step per frame

// The floor's top is at -0.5 + 0.5 = 0. The capsule is 2 high and starts with its centre at 1.3,
// so it drops 0.3 and comes to rest with its centre at 1.
const char* kFloorAndPlayer = R"({"objects": [
  {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "Player", "tag": "Player", "transform": {"position": [0, 1.3, 0]},
   "components": [{"type": "CapsuleCollider", "radius": 0.4, "height": 2},
                  {"type": "Rigidbody", "mass": 60, "freezeRotation": true}]}
]})";

}  // namespace

class BodyTest : public EngineTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after a
    // bad load still run.
    void load(const char* text) { ASSERT_EQ(load_text(text), std::vector<std::string>{}); }
    void steps(int n) { frames(n, kStep); }
    Object* get(const char* path) { return engine->find(path); }
    // The path must name an existing object, and the body is looked for on that object itself, not
    // on its parents or children.
    Rigidbody* body(const char* path) { return get(path)->get_component<Rigidbody>(); }
};

TEST_F(BodyTest, CapsuleSettlesOnTheFloorAndWalksByVelocityChanges) {
    load(kFloorAndPlayer);
    Transform* t = get("/Player")->transform();
    Rigidbody* rb = body("/Player");
    // Two seconds, far more than a drop of 0.3 needs, so the capsule has also stopped moving when
    // it is measured.
    steps(100);
    // The capsule's bottom rests on the floor's top at y = 0.
    EXPECT_NEAR(t->position().y, 1.0f, 0.03f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);

    // Walk along +x at 2 m/s for a second, topping the speed up every step as a player controller does.
    for (int i = 0; i < 50; ++i) {
        // Only the missing speed is added: at 1.9 m/s the push is 0.1. VelocityChange leaves the
        // mass out, so the 60 kg do not matter.
        rb->add_force({2 - rb->velocity().x, 0, 0}, ForceMode::VelocityChange);
        steps(1);
    }
    // 50 steps of 0.02 s at 2 m/s make 2 m at best. The lower bound leaves room for what friction
    // takes between pushes.
    EXPECT_GT(t->position().x, 1.7f);
    EXPECT_LT(t->position().x, 2.05f);
    EXPECT_NEAR(t->position().y, 1.0f, 0.03f);
    EXPECT_NEAR(t->position().z, 0.0f, 1e-3f);
    Quat q = t->rotation();
    EXPECT_NEAR(q.w, 1.0f, 1e-6f) << "rotation is frozen";

    // Stop: friction brings it to rest.
    rb->set_velocity({0, rb->velocity().y, 0});
    steps(10);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 0.05f);
}

TEST_F(BodyTest, VelocityIsAFieldOfTheRegistry) {
    load(kFloorAndPlayer);
    Rigidbody* rb = body("/Player");
    const Field* f = rb->type()->field("velocity");
    ASSERT_TRUE(f);
    // No step runs in this test, so gravity cannot change the velocity between writing and reading
    // it.
    EXPECT_TRUE(f->set(rb, Value::of(Vec3{1, 2, 3})));
    EXPECT_EQ(f->get(rb).v, (Vec3{1, 2, 3}));
    // The refused write must also leave the old value in place, which the last line checks.
    EXPECT_FALSE(f->set(rb, Value::of("fast"))) << "a wrong kind is refused";
    EXPECT_EQ(rb->velocity(), (Vec3{1, 2, 3}));
}

TEST_F(BodyTest, ForceModesChangeVelocityByTheirRule) {
    // A 2 kg body without gravity; 4 units along x; one step of 0.02 s.
    struct Case {
        ForceMode mode;
        float want;
    };
    // With 4 units, 2 kg and 0.02 s the results are 0.04, 0.08, 2 and 4. Force and Impulse divide
    // by the mass; Force and Acceleration multiply by the step. All four differ, so a mix-up of
    // modes shows.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4.0f},
    };
    // A force may be added before the first step has run for the new object. It must then be kept
    // and give the same velocity as on a body that has already been stepped.
    for (bool built : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("mode ") + std::to_string(int(c.mode)) +
                         (built ? " on a built body" : " before the first step"));
            Object* o = engine->create_object("Ball");
            o->add_component<SphereCollider>();
            auto* rb = o->add_component<Rigidbody>();
            rb->mass = 2;
            rb->use_gravity = false;
            if (built) steps(1);
            rb->add_force({4, 0, 0}, c.mode);
            steps(1);
            EXPECT_NEAR(rb->velocity().x, c.want, 1e-4f);
            EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
            engine->destroy(o);
            // Destruction waits for the end of a frame. Without this step the next ball would be
            // created at the same place as the old one and collide with it.
            steps(1);
        }
    }
}

TEST_F(BodyTest, KinematicBodyMovesOnlyWhereItIsSent) {
    load(R"({"objects": [{"name": "Lift", "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]}]})");
    Rigidbody* rb = body("/Lift");
    steps(10);
    EXPECT_EQ(get("/Lift")->transform()->position(), (Vec3{0, 0, 0})) << "gravity leaves it alone";
    // The target is only noted here; the next step takes the body there in one go, whatever the
    // distance.
    rb->move_position({0, 2, 0});
    EXPECT_EQ(get("/Lift")->transform()->position(), (Vec3{0, 0, 0})) << "the move waits for the step";
    steps(1);
    Vec3 p = get("/Lift")->transform()->position();
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    // On a dynamic body this would mean about 10 m in five steps. A kinematic one ignores it and
    // stays at 2.
    rb->add_force({0, 100, 0}, ForceMode::VelocityChange);
    steps(5);
    EXPECT_NEAR(get("/Lift")->transform()->position().y, 2.0f, 1e-5f);
}

TEST_F(BodyTest, TransformMovedByHandCarriesTheBody) {
    load(kFloorAndPlayer);
    // The player is first left to settle, so the move has to reach a body that is already at rest.
    steps(60);
    get("/Player")->transform()->set_position({5, 1, 3});
    // If only the transform had moved, these steps would put the body's old place back into it.
    // The new place is still over the floor, which reaches 20 each way.
    steps(30);
    Vec3 p = get("/Player")->transform()->position();
    EXPECT_NEAR(p.x, 5.0f, 0.01f);
    EXPECT_NEAR(p.z, 3.0f, 0.01f);
    EXPECT_NEAR(p.y, 1.0f, 0.03f);
}

TEST_F(BodyTest, ChildCollidersBelongToTheBodyAbove) {
    // The crate's only collider sits on a child: the crate must still land on the floor, as a
    // whole, and a ray must report the crate's body.
    load(R"({"objects": [
      {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
      {"name": "Crate", "transform": {"position": [0, 3, 0]},
       "components": [{"type": "Rigidbody", "freezeRotation": true}],
       "children": [{"name": "Shell", "transform": {"position": [0, 0.5, 0]},
                     "components": [{"type": "BoxCollider"}]}]}
    ]})");
    steps(150);
    // The shell sits 0.5 above the crate and its box reaches 0.5 below its own centre, so the
    // crate's origin ends at floor height, 0.
    EXPECT_NEAR(get("/Crate")->transform()->position().y, 0.0f, 0.03f);
    // The child keeps its offset: the body moves the crate, and the shell only follows its parent.
    EXPECT_NEAR(get("/Crate/Shell")->transform()->local_position().y, 0.5f, 1e-6f);
    RaycastHit hit;
    ASSERT_TRUE(engine->physics().raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
    // A hit names two objects: the one holding the collider, here the child, and the body that
    // collider belongs to, found further up.
    EXPECT_EQ(hit.object, get("/Crate/Shell"));
    EXPECT_EQ(hit.rigidbody, body("/Crate"));
    EXPECT_EQ(hit.collider->attached_rigidbody(), body("/Crate"));
}

TEST_F(BodyTest, AddingOrRemovingTheBodyTurnsItsCollidersDynamicOrStatic) {
    load(R"({"objects": [{"name": "Crate", "transform": {"position": [0, 5, 0]},
                           "components": [{"type": "BoxCollider"}]}]})");
    Object* crate = get("/Crate");
    steps(10);
    EXPECT_EQ(crate->transform()->position().y, 5.0f) << "static without a body";

    // The collider already exists as a static one, so adding the body has to turn it dynamic while
    // the game runs.
    auto* rb = crate->add_component<Rigidbody>();
    steps(10);
    EXPECT_LT(crate->transform()->position().y, 5.0f) << "falls once it has one";
    RaycastHit hit;
    ASSERT_TRUE(engine->physics().raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
    EXPECT_EQ(hit.rigidbody, rb);

    // Disabling the component counts as taking the body away, though it stays on the object.
    rb->set_enabled(false);
    // Read after the switch, so the exact comparison below catches even one more step of falling.
    float y = crate->transform()->position().y;
    steps(10);
    EXPECT_EQ(crate->transform()->position().y, y) << "static again";
    ASSERT_TRUE(engine->physics().raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The ray still hits the crate while the count is 0, so static colliders are not counted as
    // bodies.
    EXPECT_EQ(engine->physics().body_count(), 0);
}

TEST_F(BodyTest, CapsuleWithAnUnknownDirectionStandsUpAndSaysSo) {
    // Capturing starts before the load, so the message is caught whether it comes at loading or at
    // the first step.
    LogCapture log;
    load(R"({"objects": [
      {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
      {"name": "Odd", "transform": {"position": [0, 1.2, 0]},
       "components": [{"type": "CapsuleCollider", "radius": 0.4, "height": 2, "direction": 5},
                      {"type": "Rigidbody", "freezeRotation": true}]}
    ]})");
    steps(100);
    // The height tells how the capsule stands: upright its centre rests at 1, lying on its side it
    // would rest at its radius, 0.4.
    EXPECT_NEAR(get("/Odd")->transform()->position().y, 1.0f, 0.03f) << "taken as upright";
    EXPECT_TRUE(log.contains("/Odd: CapsuleCollider direction 5"));
}

TEST_F(BodyTest, NoStepsAtTimeScaleZero) {
    load(kFloorAndPlayer);
    // Set before any frame has run, so the player must still be exactly where the scene put it,
    // with no step's worth of falling.
    engine->time.time_scale = 0;
    steps(30);
    EXPECT_EQ(get("/Player")->transform()->position(), (Vec3{0, 1.3f, 0}));
    EXPECT_EQ(body("/Player")->velocity(), (Vec3{0, 0, 0}));
    engine->time.time_scale = 1;
    steps(5);
    EXPECT_LT(get("/Player")->transform()->position().y, 1.3f) << "falls once time runs";
}

}  // namespace hd::test
