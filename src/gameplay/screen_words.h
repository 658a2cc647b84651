#pragma once
// Two small labels of the play screen that follow the game's state: the pick button's word
// (PICK UP or PUT, for what the ray rests on) and the objective card's mark, which shows done
// only when a task is done.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Text;

class Player_Trigger;

// On the pick button's label; the word follows the player's interaction ray, found once.
class ActionCaption : public Component {
public:
    void OnEnable() override { Update(); }
    void Update() override;
    static void describe(Describe<ActionCaption>& d);

private:
    Ref<Player_Trigger> ray_;
};

// On the objective card's mark, beside the task the label names: `taskGlyph` while that task
// is to do, `doneGlyph` once every task of the level is (the last task's list calls All_Done,
// or the ending completes the level). A new objective is a task to do again.
class ObjectiveMark : public Component {
public:
    Ref<Text> objective;
    std::string done_glyph = "✔", task_glyph = "!";

    void Update() override;
    void All_Done();
    static void describe(Describe<ObjectiveMark>& d);

private:
    std::string last_;
    bool finished_ = false;
};

}  // namespace hd
