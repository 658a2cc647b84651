/*
 * Keeps one analytics object for the whole run and passes event names to the SDK. `Awake` settles
 * which instance stays, and `Start` relies on that when only the survivor begins the dependency
 * check. Sending an event does not look at `app`, which merely records the outcome of that check.
 */
#include "analytics/analytics.h"

#include <exception>

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/device.h"

namespace hd {

Ref<Analytics> Analytics::instance;

void Analytics::Awake() {
    device().set_keep_awake(true);
    if (instance && instance.get() != this) {
        Engine::get().destroy(object());
        return;
    }
    instance = this;
    Engine::get().dont_destroy_on_load(object());
}

std::string Analytics::dependency_error(const char* status_name) {
    return std::string("Could not resolve all analytics dependencies: ") + status_name;
}

void Analytics::Start() {
    if (instance.get() != this) return;  // a duplicate waiting for the end of its frame
    // A local copy, because capturing the member `app` would capture `this`, and the answer may
    // come after the component is gone.
    auto slot = app;
    AnalyticsSdk::get().CheckAndFixDependenciesAsync([slot](DependencyStatus status) {
        if (status == DependencyStatus::Available) slot->store(AnalyticsSdk::get().DefaultInstance());
        else Log::error(dependency_error(dependency_status_name(status)));
    });
}

void Analytics::Custom_Analytics_Events(std::string Event_Name) {
    try {
        AnalyticsSdk::get().LogEvent(Event_Name);
    } catch (const std::exception& e) {
        Log::error("Analytics.Custom_Analytics_Events(\"" + Event_Name + "\"): " + e.what());
    }
}

void Analytics::describe(Describe<Analytics>& d) {
    d.base<Component>();
    d.static_field("instance", &instance);
    d.property(
        "app",
        [](Analytics& a) {
            // Null until the check reports Available, and then read as an empty value.
            AnalyticsApp* p = a.app->load();
            return p ? Value::of(p->name) : Value();
        },
        [](Analytics&, const Value&) { return false; });
    d.op("Custom_Analytics_Events", &Analytics::Custom_Analytics_Events);
}

}  // namespace hd
