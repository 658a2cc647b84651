#pragma once
// What the advert layer asks of the scene controllers. The controllers show its adverts, so it
// sits below them and cannot name them: each controller's folder fills in its part here when its
// types are registered. A reward kind nobody filled in pays nothing.
#include <functional>
#include <map>
#include <string>

#include "common/video_condition.h"
#include "engine/ref.h"

namespace hd {

struct AdvertHooks {
    struct Payer {
        std::string who;            // the controller that pays, named in the log when absent
        std::function<bool()> pay;  // pays the reward; false when that controller is not present
    };
    static inline std::map<VideoCondition, Payer> rewards;

    // Pays `kind` into whatever the class-level handle `holder` (named `who`) holds when the
    // advert ends: `payout(*it)`, or nothing and false when it holds nothing.
    template <class T, class Payout>
    static void pay_into(VideoCondition kind, std::string who, const Ref<T>& holder, Payout payout) {
        rewards[kind] = {std::move(who), [&holder, payout] {
                             T* t = holder.get();
                             if (t) payout(*t);
                             return t != nullptr;
                         }};
    }

    // Takes down the menu's backdrop of the app-open advert; false when no menu is present.
    static inline std::function<bool()> hide_app_open_backdrop;
};

}  // namespace hd
