/*
 * Holds the larger method bodies of the test components and tells the engine about their fields,
 * state and operations. Each describe starts from its base class and adds its own entries, and
 * register_test_types ties the classes to their names. Recorders all write to one journal, so the
 * order of calls across objects can be read from it.
 */
#include "support/test_types.h"

#include <stdexcept>

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "support/trigger_probe.h"

namespace hd::test {

// Built on first use and kept for the whole run, so entries from one test remain until someone
// clears them.
std::vector<std::string>& Recorder::journal() {
    static std::vector<std::string> j;
    return j;
}

void Recorder::describe(Describe<Recorder>& d) {
    d.base<Component>();
    d.field("label", &Recorder::label).field("counter", &Recorder::counter).field("speed", &Recorder::speed);
    d.field("note", &Recorder::note).field("target", &Recorder::target).field("anchor", &Recorder::anchor);
    d.field("numbers", &Recorder::numbers).field("on_ping", &Recorder::on_ping);
    d.op("Ping", &Recorder::ping).op("Add", &Recorder::add).op("SetNote", &Recorder::set_note);
}

void Idle::describe(Describe<Idle>& d) {
    d.base<Component>();
    d.state("ticks", &Idle::ticks);
}

// With fail_in set to "Start" only Start throws; an empty fail_in matches no call.
void Switcher::maybe_fail(const char* call) {
    if (fail_in == call) throw std::runtime_error(std::string("failed in ") + call);
}

// The failure comes first, so a throwing Update leaves the target untouched. An empty target or an
// unknown action does nothing.
void Switcher::Update() {
    maybe_fail("Update");
    Object* o = target.get();
    if (!o) return;
    if (action == "on") o->set_active(true);
    else if (action == "off") o->set_active(false);
    else if (action == "destroy") Engine::get().destroy(o);
}

void Switcher::Boom() { throw std::runtime_error("boom"); }
void Switcher::Quiet() { throw std::runtime_error("nothing to show"); }

void Switcher::describe(Describe<Switcher>& d) {
    d.base<Component>();
    d.field("fail_in", &Switcher::fail_in).field("action", &Switcher::action).field("target", &Switcher::target);
    d.op("Boom", &Switcher::Boom).op("Quiet", &Switcher::Quiet);
    d.failures_as_info({"Quiet"});
}

// Adds nothing of its own; ticks comes through Idle's description.
void InheritedIdle::describe(Describe<InheritedIdle>& d) { d.base<Idle>(); }
void Stepper::describe(Describe<Stepper>& d) { d.base<Component>(); }
void Inert::describe(Describe<Inert>& d) { d.base<Component>(); }

void register_test_types() {
    register_type<Switcher>("Switcher");
    register_type<Recorder>("Recorder");
    register_type<Idle>("Idle");
    register_type<InheritedIdle>("InheritedIdle");
    register_type<Stepper>("Stepper");
    register_type<Inert>("Inert");
    register_type<TriggerProbe>("TriggerProbe");
}

}  // namespace hd::test
