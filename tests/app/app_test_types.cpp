/*
 * Describes a plain record and a component to the type registry, so that scripts can reach their
 * fields and operations by name.
 */
#include "app/app_test_types.h"

#include "engine/describe.h"

namespace hd::test {

// Static, so it outlives each engine; the fixture sets it back to zero before every test.
int Gauge::made = 0;

void Limits::describe(Describe<Limits>& d) {
    d.field("low", &Limits::low).field("high", &Limits::high).field("marks", &Limits::marks);
}

void Gauge::describe(Describe<Gauge>& d) {
    d.base<Component>();
    d.field("limits", &Gauge::limits).field("steps", &Gauge::steps).field("aim", &Gauge::aim);
    d.field("tint", &Gauge::tint).field("armed", &Gauge::armed).field("pointed", &Gauge::pointed);
    d.static_field("made", &Gauge::made);
    d.op("Arm", &Gauge::Arm).op("Point", &Gauge::Point);
}

void register_app_test_types() {
    register_type<Limits>("Limits");
    register_type<Gauge>("Gauge");
}

}  // namespace hd::test
