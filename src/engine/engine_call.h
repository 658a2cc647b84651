#pragma once
// The engine's edge: every call the engine makes into a component (Awake ... OnDestroy, Update,
// triggers) or a registered operation (callback lists, delayed calls, animation events, the
// driver) runs through here. A throw stops that one call, is logged once as
// "Type.Operation: what" (as information for an operation described so), and the engine goes
// on with the rest of the frame.
#include <exception>
#include <string_view>
#include <utility>

#include "log.h"
#include "value.h"

namespace hd {

class Component;
struct Operation;

void report_failed_call(std::string_view type, std::string_view op, std::string_view what,
                        LogLevel level = LogLevel::Error);

template <class F>
bool guard_call(std::string_view type, std::string_view op, F&& f, LogLevel level = LogLevel::Error) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) { report_failed_call(type, op, e.what(), level); } catch (...) {
        report_failed_call(type, op, "an unknown exception", level);
    }
    return false;
}

// Calls a registered operation on `self` as a scene binding would; `type` names the receiver.
bool call_operation(std::string_view type, const Operation& op, void* self, const Value& arg = Value());

// By name on a component; an operation its type does not have is an error line.
bool call_operation(Component& c, std::string_view op, const Value& arg = Value());

}  // namespace hd
