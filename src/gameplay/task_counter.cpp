/*
 * Turns repeated Count calls into progress text and one run of Action_PerForm. count_ only rises
 * and nothing here resets it, so a finished counter stays finished.
 */
#include "gameplay/task_counter.h"

#include "engine/describe.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace hd {

std::string Task_Counter::progress_text(int done) const {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // Skipping two characters plus the loop's own step passes the whole placeholder: "{0} of
        // {1}" with 2 done of 5 gives "2 of 5".
        if (format.compare(i, 3, "{0}") == 0) {
            out += std::to_string(done);
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += std::to_string(needed);
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Counts past `needed` are ignored: the task is done and its list has run.
void Task_Counter::Count() {
    // needed must be at least 1: with 0 the first call already returns here and the list does not
    // run.
    if (count_ >= needed) {
        Log::warning("Task_Counter on " + object()->path() + ": counted past " + std::to_string(needed));
        return;
    }
    ++count_;
    // The last count leaves the label alone: with needed 3, counts 1 and 2 write text and count 3
    // only runs the list.
    if (Label && !format.empty() && count_ < needed) Label->set_text(progress_text(count_));
    if (count_ == needed) Action_PerForm.Invoke();
}

void Task_Counter::describe(Describe<Task_Counter>& d) {
    d.base<Component>();
    d.field("needed", &Task_Counter::needed).field("format", &Task_Counter::format);
    d.field("Label", &Task_Counter::Label).field("Action_PerForm", &Task_Counter::Action_PerForm);
    d.state("count", &Task_Counter::count_);
    d.op("Count", &Task_Counter::Count);
}

}  // namespace hd
