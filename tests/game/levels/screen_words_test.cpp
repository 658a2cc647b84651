// The play screen's words that follow the game: the pick button says what it will do by the kind
// of thing she looks at, and the objective's mark shows done only once every task is.
#include "gameplay/screen_words.h"
#include "engine/ui/graphic.h"
#include "game/levels/house_scene.h"
#include "gameplay/player_trigger.h"

namespace hd::test {
namespace {

class ScreenWords : public HouseScene {
protected:
    void SetUp() override {
        HouseScene::SetUp();
        for (auto& p : load(0)) ADD_FAILURE() << p;
        frames(1);
    }
    std::string text(const std::string& path) {
        Object* o = engine->find(path);
        Text* t = o ? o->get_component<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(ScreenWords, ThePickButtonSaysWhatItWillDoByTheKindOfThing) {
    const std::pair<const char*, const char*> cases[] = {
        {"/Levels/Level_1/Content/Milk_Bottle", "PICK UP"},
        {"/Levels/Level_1/Content/Crib_Spot", "PUT"},
        {"/House/Doors/Door_Parents/Hinge/Side_In", "PUT"},  // a door: the word of the item before
        {"/Levels/Level_4/Content/Daughter_Spot", "GIVE"},   // to a person
        {"/Levels/Level_15/Content/Father_Spot", "GIVE"},
        {"/Levels/Level_8/Content/Tap", "TURN ON"},
        {"/Levels/Level_3/Content/Washer_Button", "TURN ON"},
        {"/Levels/Level_19/Content/Stove", "TURN ON"},
        {"/Levels/Level_13/Content/Lamp_Switch", "TURN ON"},
        {"/Levels/Level_6/Content/Garden/Plant_1", "WATER"},
        {"/Levels/Level_16/Content/Window/Pane", "WIPE"},
        {"/Levels/Level_16/Content/Dust_1", "SWEEP"},
        {"/Levels/Level_14/Content/Curtains", "CLOSE"},
        {"/Levels/Level_18/Content/Living_Window", "CLOSE"},
        {"/Levels/Level_10/Content/Sink_Spot", "WASH"},
        {"/Levels/Level_8/Content/Baby_Spot", "PICK UP"},  // lifting the baby, not putting anything
        {"/Levels/Level_1/Content/Milk_Bottle", "PICK UP"},
    };
    Object* label = engine->find("/Canvas/PickBtn/Label");
    engine->find("/Canvas/PickBtn")->set_active(true);
    auto* caption = label->get_component<ActionCaption>();
    ASSERT_TRUE(caption);
    for (auto [target, word] : cases) {
        Object* o = engine->find(target);
        ASSERT_TRUE(o) << target;
        Player_Trigger::Dummy_object = o;  // as the ray leaves it, without waiting for a physics step
        caption->Update();
        EXPECT_EQ(text("/Canvas/PickBtn/Label"), word) << target;
    }
}

// The mark stands beside the task the label names, so it shows done only once no task is left:
// the last task's list says so, or the ending completes the level.
TEST_F(ScreenWords, TheObjectiveMarkShowsDoneOnlyWhenEveryTaskIs) {
    Text* objective = engine->find("/Canvas/Objective")->get_component<Text>();
    const std::string mark = "/Canvas/ObjectiveCard/Icon/Mark";
    auto* marker = engine->find(mark)->get_component<ObjectiveMark>();
    frames(1);
    EXPECT_EQ(text(mark), "!");
    objective->text = "Walk to the bedroom door and open it";
    frames(1);
    EXPECT_EQ(text(mark), "!");
    objective->text = "Take the milk bottle from the kitchen";
    frames(1);
    EXPECT_EQ(text(mark), "!") << "the label names the next task at once; that one is not done";
    objective->text = "The baby has her milk!";
    marker->All_Done();
    frames(1);
    EXPECT_EQ(text(mark), "✔") << "the last task is done";
    objective->text = "Something else to do";
    frames(1);
    EXPECT_EQ(text(mark), "!");
    GameManager::Complete = true;
    frames(1);
    EXPECT_EQ(text(mark), "✔");
}

}  // namespace
}  // namespace hd::test
