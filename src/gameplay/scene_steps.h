#pragma once
// The steps the gameplay controller's operations are made of: switching scene objects that
// must be wired, and the optional advert and analytics layers.
#include <string>
#include <string_view>

#include "ads/ads_manager.h"
#include "analytics/analytics.h"
#include "common/guard.h"
#include "engine/object.h"

namespace hd {

inline void show(const Ref<Object>& o, std::string_view what) { need(o, what).set_active(true); }
inline void hide(const Ref<Object>& o, std::string_view what) { need(o, what).set_active(false); }

// The advert manager, when it exists.
inline Ads_Manager* ads() { return Ads_Manager::Instance.get(); }

// An analytics event named prefix + level number (index + 1), when analytics exists.
inline void level_event(const char* prefix, int level_index) {
    if (Analytics* a = Analytics::instance.get()) a->Custom_Analytics_Events(prefix + std::to_string(level_index + 1));
}

}  // namespace hd
