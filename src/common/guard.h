#pragma once
// How the game's operations meet missing scene data. A step that finds an index outside a scene
// list or an empty reference throws; the outermost operation of the call chain catches it and
// writes it to the log, so the failing step and everything after it in that chain is skipped,
// while what was done before stays done. A guarded step catches its own failure, and the
// operation that called it goes on.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/ref.h"

namespace hd {

// A reference the scene left empty, or whose object is gone.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
T& at(std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || size_t(index) >= list.size())
        throw std::out_of_range("index " + std::to_string(index) + " is outside " + std::string(what) + " (" +
                                std::to_string(list.size()) + (list.size() == 1 ? " entry)" : " entries)"));
    return list[size_t(index)];
}

template <class T>
T& need(const Ref<T>& r, std::string_view what) {
    if (!r) throw MissingReference(std::string(what) + " is not set or no longer exists");
    return *r;
}

// An entry of a list of references: inside the list and set.
template <class T>
T& need_at(const std::vector<Ref<T>>& list, int index, std::string_view what) {
    const Ref<T>& r = at(const_cast<std::vector<Ref<T>>&>(list), index, what);
    if (!r) throw MissingReference(std::string(what) + "[" + std::to_string(index) + "] is not set or no longer exists");
    return *r;
}

template <class T>
T& need(T* p, std::string_view what) {
    if (!p) throw MissingReference(std::string(what) + " is not set");
    return *p;
}

namespace guard_detail {
inline int& depth() {
    static int d = 0;  // main thread only
    return d;
}
struct Depth {
    Depth() { ++depth(); }
    ~Depth() { --depth(); }
};
inline void report(std::string_view op, const std::exception& e) { Log::error(std::string(op) + ": " + e.what()); }
}  // namespace guard_detail

// Runs an operation. Called from outside the game's operations (a button, a delayed call, an
// animation event, another component) it catches and logs a failure; called from within one
// it lets the failure go on to the outermost, which stops there.
template <class F>
void entry(std::string_view op, F&& body) {
    if (guard_detail::depth() > 0) {
        guard_detail::Depth d;
        body();
        return;
    }
    guard_detail::Depth d;
    try {
        body();
    } catch (const std::exception& e) {
        guard_detail::report(op, e);
    }
}

// Runs a step whose failure is written to the log and goes no further.
template <class F>
void guarded(std::string_view op, F&& body) {
    guard_detail::Depth d;
    try {
        body();
    } catch (const std::exception& e) {
        guard_detail::report(op, e);
    }
}

}  // namespace hd
