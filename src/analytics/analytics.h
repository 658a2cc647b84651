#pragma once
// The persistent analytics gateway. The splash switches its object on; the first instance
// registers itself in `instance` and persists across scene loads, a later one destroys its own
// object. Callers test `instance` and build the event name themselves ("Start_Level" + number).
#include <atomic>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

struct AnalyticsApp;

class Analytics : public Component {
public:
    static Ref<Analytics> instance;

    void Awake() override;
    void Start() override;

    // Sends one event without parameters; a failure is logged, never passed to the caller.
    void Custom_Analytics_Events(std::string Event_Name);

    // The error line written when the dependency check does not report the SDK available.
    static std::string dependency_error(const char* status_name);

    static void describe(Describe<Analytics>& d);

private:
    // Filled when the dependency check's answer reaches the main thread, which may be after this
    // object is gone, so the answer holds the slot rather than the component.
    std::shared_ptr<std::atomic<AnalyticsApp*>> app = std::make_shared<std::atomic<AnalyticsApp*>>(nullptr);
};

}  // namespace hd
