#pragma once
// Two small labels of the play screen that follow the game's state: the pick button's word
// (PICK UP or PUT, for what the ray rests on) and the objective card's mark, which shows done
// only when a task is done.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Text;

// On the pick button's label.
class ActionCaption : public Component {
public:
    void OnEnable() override { Update(); }
    void Update() override;
    static void describe(Describe<ActionCaption>& d);
};

// On the objective card's mark. A new objective means the last task is done: the mark shows
// `doneGlyph` for a moment, then `taskGlyph` for the task at hand; the level's end shows done.
class ObjectiveMark : public Component {
public:
    Ref<Text> objective;
    std::string done_glyph = "✔", task_glyph = "!";
    float done_seconds = 1.5f;

    void Update() override;
    static void describe(Describe<ObjectiveMark>& d);

private:
    std::string last_;
    bool seen_ = false, finished_ = false;
    int changes_ = 0;
    double done_until_ = -1;
};

}  // namespace hd
