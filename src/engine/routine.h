#pragma once
// Routines: C++20 coroutines started on a component.
//   Routine Fade() { co_await wait_seconds(1); ...; co_await wait_realtime(0.5); co_await next_frame(); }
#include <memory>
#include "coroutine.h"

namespace hd {

class Component;

struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    bool finished = false;
    bool stopped = false;
    bool running = false;
    ~RoutineState();
    void resume();  // runs to the next wait; frees the frame once finished or stopped
    void stop();    // a queued resume is then skipped; a running routine goes on to its next wait
private:
    void destroy_frame();
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        Routine get_return_object() {
            state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept { h.promise().state->finished = true; }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = default;
    ~Routine();  // a routine never started is destroyed here
    std::shared_ptr<RoutineState> release() { return std::move(state_); }

private:
    std::shared_ptr<RoutineState> state_;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->finished && !s->stopped;
    }
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

enum class Clock { Game, Real };

// Suspends the routine and queues its resume with the scheduler.
struct WaitAwaiter {
    Clock clock;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait_seconds(double s) { return {Clock::Game, s}; }
inline WaitAwaiter wait_realtime(double s) { return {Clock::Real, s}; }
inline WaitAwaiter next_frame() { return {Clock::Real, 0}; }

}  // namespace hd
