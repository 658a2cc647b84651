#include "gameplay/stay_zone.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider.h"

namespace hd {

void Stay_Zone::set_inside(bool in) {
    inside_ = in;
    stayed_ = 0;
    if (Indicator) Indicator->set_active(in && !done_);
}

// A zone switched off and on again waits afresh: the player may be elsewhere by then.
void Stay_Zone::OnDisable() {
    inside_ = false;
    stayed_ = 0;
    done_ = false;
}

void Stay_Zone::OnTriggerEnter(Collider* other) {
    if (other && other->compare_tag("Player") && !done_) set_inside(true);
}

void Stay_Zone::OnTriggerExit(Collider* other) {
    if (other && other->compare_tag("Player")) set_inside(false);
}

void Stay_Zone::Update() {
    if (!inside_ || done_) return;
    stayed_ += Engine::get().time.delta_time;  // game time: a pause holds the wait
    if (stayed_ < seconds) return;
    done_ = true;
    if (Indicator) Indicator->set_active(false);
    Action_PerForm.Invoke();
}

void Stay_Zone::describe(Describe<Stay_Zone>& d) {
    d.base<Component>();
    d.field("seconds", &Stay_Zone::seconds).field("Action_PerForm", &Stay_Zone::Action_PerForm);
    d.field("Indicator", &Stay_Zone::Indicator);
    d.state("inside", &Stay_Zone::inside_).state("done", &Stay_Zone::done_).state("stayed", &Stay_Zone::stayed_);
}

}  // namespace hd
