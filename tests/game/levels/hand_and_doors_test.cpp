// What she carries shows in her hand until she puts it down, and an open door is solid once
// its swing has ended.
#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/levels/house_scene.h"
#include "gameplay/hand.h"
#include "gameplay/player_trigger.h"

namespace hd::test {
namespace {

// Drives the pick and door buttons without a look ray or a tap. A target is put into the static
// Player_Trigger::Dummy_object, then the button's method is called on the player camera's
// Player_Trigger, so the target must be set before each call. SetUp switches the player on by hand
// instead of waiting for the intro, and runs a frame before the tests use her hand.
class HandAndDoors : public HouseScene {
protected:
    void SetUp() override {
        HouseScene::SetUp();
        for (auto& p : load(0)) ADD_FAILURE() << p;
        frames(1);
        engine->find("/Player")->set_active(true);  // as the intro's end does
        frames(1);
    }
    void press_pick(const char* target) {
        Object* o = engine->find(target);
        ASSERT_TRUE(o) << target;
        // Switched on first, so an item the level has not shown yet can be picked too.
        o->set_active(true);
        Player_Trigger::Dummy_object = o;
        engine->find("/Player/Joint/PlayerCamera")->get_component<Player_Trigger>()->Pick_Button();
        frames(1);
    }
};

TEST_F(HandAndDoors, ThePickedItemShowsInTheHandUntilItIsPutDown) {
    Hand* hand = Hand::instance.get();
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->object()->path(), "/Player/Joint/PlayerCamera/Hand");
    press_pick("/Levels/Level_1/Content/Milk_Bottle");
    Object* held = hand->held();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->transform()->parent(), hand->transform());
    EXPECT_TRUE(held->active_in_hierarchy());
    EXPECT_FALSE(engine->find("/Levels/Level_1/Content/Milk_Bottle")->active_self()) << "taken off the table";
    Object* looks = engine->find("/Player/Joint/PlayerCamera/Hand/Held_Milk_Bottle/Model");
    ASSERT_TRUE(looks) << "the bottle's looks";
    ASSERT_TRUE(looks->get_component<MeshRenderer>());
    EXPECT_TRUE(looks->get_component<MeshRenderer>()->model()) << "drawn from its model";
    EXPECT_FALSE(engine->find("/Player/Joint/PlayerCamera/Hand/Held_Milk_Bottle/Mark")) << "not its floor ring";
    press_pick("/Levels/Level_1/Content/Crib_Spot");
    EXPECT_FALSE(hand->held()) << "put into the crib";
    frames(1);
    EXPECT_FALSE(engine->find("/Player/Joint/PlayerCamera/Hand/Held_Milk_Bottle"));
}

// Her hand by the kind of thing she acts on: she takes what she picks up, in her arms for the
// baby; a place or a person takes it from her; a thing she uses where it stands (a tap, a plant,
// a window, a dust pile) leaves her hand as it was and is never copied into it. What she holds
// is small in view, its largest side at most the hand's size, and her hand closes round it (the
// baby in her arms and an empty hand leave it open).
TEST_F(HandAndDoors, TheHandFollowsWhatSheDoes) {
    Hand* hand = Hand::instance.get();
    ASSERT_TRUE(hand);
    Object* arm = engine->find("/Player/Joint/PlayerCamera/MotherArm/Arm");
    ASSERT_TRUE(arm && arm->get_component<MeshRenderer>());
    struct Case {
        const char* target;
        const char* holds;  // the held copy's name afterwards, "" for an empty hand
        bool arms;
        const char* hand;  // the model her arm in view shows
    };
    const Case cases[] = {
        {"/Levels/Level_6/Content/Watering_Can", "Held_Watering_Can", false, "Mother_Arm_Grip"},
        {"/Levels/Level_6/Content/Garden/Plant_1", "Held_Watering_Can", false,
         "Mother_Arm_Grip"},  // the can shows while used
        {"/Levels/Level_8/Content/Tap", "Held_Watering_Can", false, "Mother_Arm_Grip"},
        {"/Levels/Level_16/Content/Dust_1", "Held_Watering_Can", false, "Mother_Arm_Grip"},
        {"/Levels/Level_18/Content/Living_Window", "Held_Watering_Can", false, "Mother_Arm_Grip"},
        {"/Levels/Level_4/Content/School_Bag", "Held_School_Bag", false, "Mother_Arm_Grip"},
        {"/Levels/Level_4/Content/Daughter_Spot", "", false, "Mother_Arm"},  // given to her daughter
        {"/Levels/Level_8/Content/Baby_Spot", "Held_Baby", true, "Mother_Arm"},
        {"/Levels/Level_8/Content/Bath_Spot", "", false, "Mother_Arm"},
        {"/Levels/Level_1/Content/Milk_Bottle", "Held_Milk_Bottle", false, "Mother_Arm_Grip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        press_pick(c.target);
        Object* held = hand->held();
        EXPECT_EQ(held ? held->name : "", c.holds);
        const Model* shown = arm->get_component<MeshRenderer>()->model();
        EXPECT_EQ(shown ? shown->name : "", c.hand);
        if (!held) continue;
        EXPECT_EQ(hand->in_arms(), c.arms);
        EXPECT_GT(held->transform()->children().size(), 0u) << "its looks";
        // Its size in view: every vertex of its looks, in the hand's own space.
        float largest = 0;
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        each_object(held->transform(), [&](Object* o) {
            auto* r = o->get_component<MeshRenderer>();
            if (!r) return;
            const Mesh& mesh = r->mesh() ? *r->mesh() : r->model() ? r->model()->mesh : primitive_mesh(r->primitive());
            for (const Vertex& v : mesh.vertices) {
                const Vec3 p = hand->transform()->inverse_transform_point(o->transform()->transform_point(v.position));
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
        });
        largest = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
        EXPECT_LE(largest, (c.arms ? hand->arms_size : hand->held_size) * 1.01f) << "held small";
    }
}

TEST_F(HandAndDoors, AnOpenDoorIsSolidOnceItHasSwung) {
    Object* solid = engine->find("/House/Doors/Door_Parents/Hinge/Leaf_Solid");
    ASSERT_TRUE(solid);
    EXPECT_FALSE(solid->active_in_hierarchy());
    Object* side = engine->find("/House/Doors/Door_Parents/Hinge/Side_In");
    Player_Trigger::Dummy_object = side;
    engine->find("/Player/Joint/PlayerCamera")->get_component<Player_Trigger>()->Door_Button();
    // Checked twice: after 10 frames, in mid-swing, and after 70 in all, when the swing is over.
    frames(10);
    EXPECT_FALSE(solid->active_in_hierarchy()) << "not while it swings";
    frames(60);
    EXPECT_TRUE(solid->active_in_hierarchy());
}

}  // namespace
}  // namespace hd::test
