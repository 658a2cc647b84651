#include "routine.h"

#include <exception>

#include "component.h"
#include "engine.h"
#include "engine_call.h"
#include "log.h"

namespace hd {

RoutineState::~RoutineState() = default;

void RoutineState::resume() {
    if (!handle || stopped || finished) return;
    running = true;
    handle.resume();
    running = false;
    if (finished || stopped) destroy_frame();
}

void RoutineState::stop() {
    stopped = true;
    if (!running) destroy_frame();
}

// The frame holds a reference to this state; callers keep their own while this runs.
void RoutineState::destroy_frame() {
    if (!handle) return;
    auto h = handle;
    handle = nullptr;
    h.destroy();
}

Routine::~Routine() {
    if (state_) {
        auto keep = state_;
        keep->stop();
    }
}

// A routine is the engine's edge too: its failure ends it and names its owner's type.
void Routine::promise_type::unhandled_exception() {
    const std::string type = state && state->owner ? state->owner->type_name() : std::string("Component");
    try {
        throw;
    } catch (const std::exception& e) { report_failed_call(type, "routine", e.what()); } catch (...) {
        report_failed_call(type, "routine", "an unknown exception");
    }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Engine* e = Engine::current();
    auto state = h.promise().state;
    if (!e) return;  // no engine: the routine stays suspended and dies with its owner
    double now = clock == Clock::Game ? e->time.time : e->time.unscaled_time;
    e->scheduler.add_resume(state, clock, now + (seconds > 0 ? seconds : 0));
}

}  // namespace hd
