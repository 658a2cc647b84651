#pragma once
// A task made of several like actions in any order (five toys into the box, three plants to
// water): each action's list calls `Count`; the counter writes its progress into `Label` through
// `format` ("{0}" the count so far, "{1}" the number needed) and, when the count reaches
// `needed`, runs its own callback list once.
#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Text;

class Task_Counter : public Component {
public:
    int needed = 1;
    std::string format;  // e.g. "Put the toys in the toy box: {0} of {1}"
    Ref<Text> Label;
    CallbackList Action_PerForm;

    void Count();
    // The label's text for `done` of `needed`.
    std::string progress_text(int done) const;

    int count() const { return count_; }
    static void describe(Describe<Task_Counter>& d);

private:
    int count_ = 0;
};

}  // namespace hd
