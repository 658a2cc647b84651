// What she carries shows in her hand until she puts it down, and an open door is solid once
// its swing has ended.
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/house_scene.h"
#include "gameplay/hand.h"
#include "gameplay/player_trigger.h"

namespace hd::test {
namespace {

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

TEST_F(HandAndDoors, AnOpenDoorIsSolidOnceItHasSwung) {
    Object* solid = engine->find("/House/Doors/Door_Parents/Hinge/Leaf_Solid");
    ASSERT_TRUE(solid);
    EXPECT_FALSE(solid->active_in_hierarchy());
    Object* side = engine->find("/House/Doors/Door_Parents/Hinge/Side_In");
    Player_Trigger::Dummy_object = side;
    engine->find("/Player/Joint/PlayerCamera")->get_component<Player_Trigger>()->Door_Button();
    frames(10);
    EXPECT_FALSE(solid->active_in_hierarchy()) << "not while it swings";
    frames(60);
    EXPECT_TRUE(solid->active_in_hierarchy());
}

}  // namespace
}  // namespace hd::test
