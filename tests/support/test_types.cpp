#include "support/test_types.h"

#include "engine/describe.h"
#include "support/trigger_probe.h"

namespace hd::test {

std::vector<std::string>& Recorder::journal() {
    static std::vector<std::string> j;
    return j;
}

void Recorder::describe(Describe<Recorder>& d) {
    d.base<Component>();
    d.field("label", &Recorder::label).field("counter", &Recorder::counter).field("speed", &Recorder::speed);
    d.field("note", &Recorder::note).field("target", &Recorder::target).field("anchor", &Recorder::anchor);
    d.field("numbers", &Recorder::numbers).field("on_ping", &Recorder::on_ping);
    d.op("Ping", &Recorder::Ping).op("Add", &Recorder::Add).op("SetNote", &Recorder::SetNote);
}

void Idle::describe(Describe<Idle>& d) {
    d.base<Component>();
    d.state("ticks", &Idle::ticks);
}

void register_test_types() {
    register_type<Recorder>("Recorder");
    register_type<Idle>("Idle");
    register_type<TriggerProbe>("TriggerProbe");
}

}  // namespace hd::test
