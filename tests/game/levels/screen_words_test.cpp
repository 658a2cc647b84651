// The play screen's words that follow the game: the pick button says PUT over a place to put
// what she carries, and the objective's mark shows done only when a task is.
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

TEST_F(ScreenWords, ThePickButtonSaysPutOverAPlaceAndKeepsItsWordOverADoor) {
    const std::pair<const char*, const char*> cases[] = {
        {"/Levels/Level_1/Content/Milk_Bottle", "PICK UP"},
        {"/Levels/Level_1/Content/Crib_Spot", "PUT"},
        {"/House/Doors/Door_Parents/Hinge/Side_In", "PUT"},  // a door: the word of the item before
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

TEST_F(ScreenWords, TheObjectiveMarkShowsDoneOnlyWhenATaskIs) {
    Text* objective = engine->find("/Canvas/Objective")->get_component<Text>();
    const std::string mark = "/Canvas/ObjectiveCard/Icon/Mark";
    frames(1);
    EXPECT_EQ(text(mark), "!");
    objective->text = "Walk to the bedroom door and open it";
    frames(1);
    EXPECT_EQ(text(mark), "!") << "the first task replaces a greeting: nothing is done yet";
    objective->text = "Take the milk bottle from the kitchen";
    frames(1);
    EXPECT_EQ(text(mark), "✔") << "the door is done";
    frames(120);
    EXPECT_EQ(text(mark), "!") << "and the next task is at hand";
    GameManager::Complete = true;
    frames(1);
    EXPECT_EQ(text(mark), "✔");
}

}  // namespace
}  // namespace hd::test
