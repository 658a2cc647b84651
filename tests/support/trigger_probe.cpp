/*
 * Describes TriggerProbe to the engine: its two settings as fields and its four results as state,
 * on top of what Component describes.
 */
#include "support/trigger_probe.h"

#include "engine/describe.h"

namespace hd::test {

void TriggerProbe::describe(Describe<TriggerProbe>& d) {
    d.base<Component>();
    d.field("wanted", &TriggerProbe::wanted).field("hide_entrant", &TriggerProbe::hide_entrant);
    d.state("enters", &TriggerProbe::enters).state("exits", &TriggerProbe::exits).state("seen", &TriggerProbe::seen);
    d.state("last_tag", &TriggerProbe::last_tag);
}

}  // namespace hd::test
