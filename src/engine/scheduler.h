#pragma once
// One time-ordered queue per clock for named delayed calls and routine resumes,
// keyed by their owner and skipped once the owner is gone.
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "ref.h"
#include "routine.h"

namespace hd {

class Component;

class Scheduler {
public:
    void add_call(Component* owner, std::string op, double due_game_time);
    void add_resume(std::shared_ptr<RoutineState> r, Clock clock, double due);
    // Runs every entry due by these times that was queued before this frame.
    void run_due(double game_now, double real_now, long long frame);
    void cancel_calls(const Component* owner);
    bool has_call(const Component* owner, std::string_view op) const;
    size_t pending() const { return game_.size() + real_.size(); }
    void clear();

    // Clocks seen by waits that are queued now.
    double game_now = 0, real_now = 0;
    long long frame = 0;

private:
    struct Item {
        double due;
        unsigned long long seq;
        long long frame;  // queued in this frame: not run before the next
        std::weak_ptr<Life> owner;
        Component* component = nullptr;
        std::string op;                         // a delayed call, or
        std::shared_ptr<RoutineState> routine;  // a routine resume
        bool cancelled = false;
    };
    struct Later {
        bool operator()(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) const {
            return a->due != b->due ? a->due > b->due : a->seq > b->seq;
        }
    };
    using Queue = std::priority_queue<std::shared_ptr<Item>, std::vector<std::shared_ptr<Item>>, Later>;
    void run_queue(Queue& q, double now, long long frame);
    void run(Item& it);

    Queue game_, real_;
    std::vector<std::weak_ptr<Item>> calls_;  // for cancel and is_invoking
    unsigned long long seq_ = 0;
};

}  // namespace hd
