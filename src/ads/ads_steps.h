#pragma once
// How the advert manager meets a failing SDK call: the caller, often an SDK callback or the
// start-up chain, always goes on. Requests and shows fail quietly (a request is simply made
// again later); the rewarded advert's steps are logged with `guarded` (common/guard.h).
#include <exception>

#include "common/guard.h"

namespace hd {

template <class F>
void quietly(F&& f) {
    try {
        f();
    } catch (const std::exception&) {}
}

}  // namespace hd
