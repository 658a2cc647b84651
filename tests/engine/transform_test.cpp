/*
 * Checks the geometry and activation rules of the object hierarchy. Angles are in degrees with +Z
 * as forward, a child's world placement is composed through its parent, and an inactive ancestor
 * switches off what lies below it.
 */
#include <gtest/gtest.h>

#include "engine/object.h"
#include "support/engine_fixture.h"

namespace hd::test {

// Compares by component with a tolerance, since sines and cosines in float seldom land exactly on
// the expected value.
static void expect_near(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST(TransformMath, EulerConventions) {
    struct Case {
        Vec3 euler;
        Vec3 forward;
        const char* what;
    };
    // For a tilt of 30 degrees the forward vector drops by sin 30 = 0.5 and keeps cos 30 = 0.866
    // along Z.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, "identity looks along +Z"},
        {{0, 90, 0}, {1, 0, 0}, "heading 90 turns right"},
        {{30, 0, 0}, {0, -0.5f, 0.8660254f}, "positive x tilts down"},
        {{0, 0, 45}, {0, 0, 1}, "roll keeps forward"},
    };
    for (auto& c : cases) expect_near(Quat::euler(c.euler) * Vec3{0, 0, 1}, c.forward, c.what);

    // Angles come back between 0 and 360, so 350 must not return as -10.
    const Vec3 round_trips[] = {{10, 20, 30}, {350, 5, 0}, {45, 270, 10}, {0, 180, 0}};
    for (Vec3 e : round_trips) expect_near(Quat::euler(e).euler_angles(), e, "euler round trip");
}

using TransformTest = EngineTest;

TEST_F(TransformTest, HierarchyComposesPositionRotationAndScale) {
    Object* parent = engine->create_object("P");
    Object* child = engine->create_object("C", parent->transform());
    parent->transform()->set_local_position({1, 0, 0});
    parent->transform()->set_local_euler({0, 90, 0});
    parent->transform()->set_local_scale({2, 2, 2});
    child->transform()->set_local_position({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's
    // (1, 0, 0), which gives (3, 0, 0).
    expect_near(child->transform()->position(), {3, 0, 0}, "child one unit ahead of a scaled, turned parent");
    expect_near(child->transform()->forward(), {1, 0, 0}, "child inherits the heading");
    // Takes a world position, so the parent's move, turn and scale have to be undone to get the
    // local one, here (0, 2.5, 0).
    child->transform()->set_position({1, 5, 0});
    expect_near(child->transform()->position(), {1, 5, 0}, "world position set back");
    EXPECT_EQ(engine->find("/P/C"), child);
    EXPECT_EQ(child->path(), "/P/C");
}

TEST_F(TransformTest, ActiveInHierarchyFollowsAncestors) {
    Object* a = engine->create_object("A");
    Object* b = engine->create_object("B", a->transform());
    auto* r = b->add_component<Recorder>();
    a->set_active(false);
    EXPECT_TRUE(b->active_self());
    EXPECT_FALSE(b->active_in_hierarchy());
    EXPECT_FALSE(r->is_active_and_enabled());
    a->set_active(true);
    EXPECT_TRUE(b->active_in_hierarchy());
    // Awake runs once, while OnEnable and OnDisable follow each change of the ancestor, even
    // though b's own flag stays true.
    EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable"}));
}

}  // namespace hd::test
