#include "analytics/analytics.h"

#include "engine/describe.h"
#include "engine/log.h"

namespace hd {

Ref<Analytics> Analytics::instance;

void Analytics::Custom_Analytics_Events(std::string Event_Name) {
    Log::warning("Analytics.Custom_Analytics_Events(\"" + Event_Name + "\"): the analytics layer is not built yet");
}

void Analytics::describe(Describe<Analytics>& d) {
    d.base<Component>();
    d.static_field("instance", &instance);
    d.op("Custom_Analytics_Events", &Analytics::Custom_Analytics_Events);
}

}  // namespace hd
