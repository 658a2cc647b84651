#pragma once
// The steps the menu controller's operations are made of: scene objects and components that
// must be wired, the optional advert and analytics layers, and the menu's guard, which writes
// a failure as an informational line.
#include <string>
#include <string_view>

#include "ads/ads_manager.h"
#include "analytics/analytics.h"
#include "common/guard.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/transform.h"

namespace hd::menu {

inline void set_active(const Ref<Object>& o, bool on, std::string_view what) { need(o, what).set_active(on); }
inline void set_active(Object& o, bool on) { o.set_active(on); }

// The component of type T on a wired object; its absence is missing scene data.
template <class T>
T& component(Object& o, std::string_view what) {
    if (T* c = o.get_component<T>()) return *c;
    const TypeInfo* t = Registry::global().of<T>();
    throw MissingReference(std::string(what) + " (" + o.path() + ") carries no " + (t ? t->name : "such component"));
}
template <class T>
T& component(const Ref<Object>& o, std::string_view what) {
    return component<T>(need(o, what), what);
}

inline Object& child(Object& o, int index, std::string_view what) {
    Transform* c = o.transform()->child(index);
    if (!c) throw MissingReference(std::string(what) + " (" + o.path() + ") has no child " + std::to_string(index));
    return *c->object();
}

// The advert manager, when it exists.
inline Ads_Manager* ads() { return Ads_Manager::Instance.get(); }

// An analytics event, when analytics exists.
inline void send_event(const std::string& name) {
    if (Analytics* a = Analytics::instance.get()) a->Custom_Analytics_Events(name);
}

// Runs a guarded operation: a failure is logged as information and ends it; what was done
// before stays done, and the caller goes on.
template <class F>
void guarded_info(std::string_view op, F&& body) {
    try {
        body();
    } catch (const std::exception& e) { Log::info(std::string(op) + ": " + e.what()); }
}

}  // namespace hd::menu
