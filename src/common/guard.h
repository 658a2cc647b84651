#pragma once
// How the game's operations meet missing scene data. A step that finds an index outside a scene
// list or an empty reference throws; the engine's edge, where it called the operation, catches
// it and writes "Type.Operation: what" to the log, so the failing step and everything after it
// in that chain is skipped, while what was done before stays done. A guarded step catches its
// own failure, and the operation that called it goes on.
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
    if (!r)
        throw MissingReference(std::string(what) + "[" + std::to_string(index) + "] is not set or no longer exists");
    return *r;
}

template <class T>
T& need(T* p, std::string_view what) {
    if (!p) throw MissingReference(std::string(what) + " is not set");
    return *p;
}

// Runs a step whose failure is its own: it is written to the log, the step goes no further and
// its caller goes on.
template <class F>
void guarded(std::string_view op, F&& body) {
    try {
        body();
    } catch (const std::exception& e) { Log::error(std::string(op) + ": " + e.what()); }
}

}  // namespace hd
