/*
 * Runs delayed calls and routine resumes once their clock reaches their due time, the earliest
 * first and equal times in the order queued. Adding stamps an Item with the current frame;
 * run_due() works through the game queue, then the real one, and run() checks the owner before
 * acting. calls_ points weakly at the queued calls, so a cancelled one stays in its queue, marked,
 * until it is popped.
 */
#include "scheduler.h"

#include <algorithm>

#include "component.h"
#include "engine_call.h"
#include "log.h"
#include "registry.h"

namespace hd {

void Scheduler::add_call(Component* owner, std::string op, double due) {
    auto it = std::make_shared<Item>();
    it->due = due;
    it->seq = seq_++;
    it->frame = frame;
    it->owner = owner->life();
    it->component = owner;
    it->op = std::move(op);
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& w) { return w.expired(); }), calls_.end());
    calls_.push_back(it);
    game_.push(std::move(it));
}

void Scheduler::add_resume(std::shared_ptr<RoutineState> r, Clock clock, double due) {
    auto it = std::make_shared<Item>();
    it->due = due;
    it->seq = seq_++;
    it->frame = frame;
    if (r->owner) {
        it->owner = r->owner->life();
        it->component = r->owner;
    }
    it->routine = std::move(r);
    (clock == Clock::Game ? game_ : real_).push(std::move(it));
}

void Scheduler::run_due(double game, double real, long long f) {
    game_now = game;
    real_now = real;
    // Must be set before the queues run: entries added by a running one are stamped with it, and
    // so are held back.
    frame = f;
    run_queue(game_, game, f);
    run_queue(real_, real, f);
}

void Scheduler::run_queue(Queue& q, double now, long long f) {
    // Entries queued while this pass runs wait for the next frame.
    std::vector<std::shared_ptr<Item>> held;
    // The margin absorbs rounding: 0.1 + 0.2 comes out slightly over 0.3, yet is still due at 0.3.
    while (!q.empty() && q.top()->due <= now + 1e-9) {
        auto it = q.top();
        q.pop();
        if (it->frame >= f) {
            held.push_back(std::move(it));
            continue;
        }
        run(*it);
    }
    // Pushed back after the loop, as a held entry is still due and would be popped again without
    // end.
    for (auto& h : held) q.push(std::move(h));
}

void Scheduler::run(Item& it) {
    if (it.cancelled) return;
    auto life = it.owner.lock();
    // component is a raw pointer, so it is used only once Life shows that the owner still exists.
    if (!life || !life->alive) return;
    if (it.routine) {
        auto r = it.routine;
        r->resume();
        return;
    }
    Component* c = it.component;
    const Operation* op = c->type() ? c->type()->operation(it.op) : nullptr;
    if (!op) {
        Log::error("Trying to Invoke method: " + c->type_name() + "." + it.op + " couldn't be called.");
        return;
    }
    call_operation(c->type_name(), *op, Registry::self_of(c, op->owner));
}

void Scheduler::cancel_calls(const Component* owner) {
    for (auto& w : calls_)
        if (auto it = w.lock(); it && it->component == owner) it->cancelled = true;
}

bool Scheduler::has_call(const Component* owner, std::string_view op) const {
    for (auto& w : calls_)
        if (auto it = w.lock(); it && !it->cancelled && it->component == owner && it->op == op) {
            auto life = it->owner.lock();
            if (life && life->alive) return true;
        }
    return false;
}

void Scheduler::clear() {
    game_ = Queue();
    real_ = Queue();
    calls_.clear();
}

}  // namespace hd
