/*
 * Carries a component through its life: waking, sleeping and retiring, plus its delayed calls and
 * coroutines. Flags record which lifecycle calls were sent, so OnEnable and OnDisable stay paired
 * and repeated requests do nothing. Delayed calls are handed to the current engine's scheduler,
 * while coroutines are held by the component itself.
 */
#include "component.h"

#include <algorithm>

#include "describe.h"
#include "engine.h"
#include "engine_call.h"
#include "log.h"
#include "object.h"
#include "registry.h"
#include "transform.h"

namespace hd {

// Sends no OnDisable or OnDestroy: the derived part is already gone here, so retire() has to come
// earlier.
Component::~Component() {
    mark_dead();
    for (auto& r : routines_) r->stop();
}

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }

const std::string& Component::type_name() const {
    static const std::string unknown = "Component";
    return type_ ? type_->name : unknown;
}

bool Component::is_active_and_enabled() const { return enabled_ && object_ && object_->active_in_hierarchy(); }

void Component::set_enabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (Transform* t = transform()) t->mark_changed();
    ChangeStamps::liveness_changed();
    if (!object_ || !object_->active_in_hierarchy()) return;
    // While a scene loads, the flag is recorded but no lifecycle call is sent.
    if (Engine* en = Engine::current(); en && en->loading) return;
    if (e) wake();
    else sleep(false);
}

void Component::wake() {
    if (!object_ || !object_->active_in_hierarchy()) return;
    if (!awoken_) {
        // Set before the call, so an Awake that switches the component off and on again re-enters
        // wake() without a second Awake.
        awoken_ = true;
        guard_call(type_name(), "Awake", [&] { Awake(); });
    }
    // Awake may have switched the component or its object off.
    if (enabled_ && !enabled_notified_ && object_->active_in_hierarchy()) {
        enabled_notified_ = true;
        guard_call(type_name(), "OnEnable", [&] { OnEnable(); });
    }
}

void Component::sleep(bool stop_routines) {
    if (stop_routines) stop_all_coroutines();
    if (enabled_notified_) {
        enabled_notified_ = false;
        guard_call(type_name(), "OnDisable", [&] { OnDisable(); });
    }
}

void Component::retire() {
    sleep(true);
    if (awoken_) {
        // Cleared first, so a second retire() sends nothing more.
        awoken_ = false;
        guard_call(type_name(), "OnDestroy", [&] { OnDestroy(); });
    }
}

void Component::Invoke(std::string_view name, double seconds) {
    Engine* e = Engine::current();
    if (!e) return;
    if (!type_ || !type_->operation(name)) {
        Log::error("Trying to Invoke method: " + type_name() + "." + std::string(name) + " couldn't be called.");
        return;
    }
    // The name was checked above, so a wrong one is logged now and not when the time comes. A
    // negative delay counts as 0.
    e->scheduler.add_call(this, std::string(name), e->time.time + (seconds > 0 ? seconds : 0));
}

void Component::cancel_invoke() {
    if (Engine* e = Engine::current()) e->scheduler.cancel_calls(this);
}

bool Component::is_invoking(std::string_view name) const {
    Engine* e = Engine::current();
    return e && e->scheduler.has_call(this, name);
}

RoutineHandle Component::start_coroutine(Routine r) {
    auto state = r.release();
    if (!state || !state->handle) return {};
    if (!object_ || !object_->active_in_hierarchy()) {
        Log::error("Coroutine couldn't be started because the game object '" +
                   (object_ ? object_->name : std::string("?")) + "' is inactive!");
        state->stop();
        return {};
    }
    state->owner = this;
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->finished || s->stopped; }),
        routines_.end());
    // Listed before it first runs, so a routine that calls stop_all_coroutines() in its first
    // stretch is stopped too.
    routines_.push_back(state);
    RoutineHandle h(state);
    state->resume();  // runs to its first wait
    return h;
}

void Component::stop_coroutine(const RoutineHandle& h) {
    if (auto s = h.lock(); s && s->owner == this) s->stop();
}

void Component::stop_all_coroutines() {
    // Moved out first, so changes to routines_ during a stop cannot upset the loop.
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& r : list) r->stop();
}

void Component::describe(Describe<Component>& d) {
    d.property(
        "enabled", [](Component& c) { return Value::of(c.enabled()); },
        [](Component& c, const Value& v) {
            c.set_enabled(v.as_bool());
            return true;
        });
    d.op("CancelInvoke", &Component::cancel_invoke);
}

}  // namespace hd
