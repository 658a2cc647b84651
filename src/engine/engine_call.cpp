/*
 * Turns a throw from a registered operation into one log line and a false return, and finds a
 * component's operations by name before running them through that same guard.
 */
#include "engine_call.h"

#include <string>

#include "component.h"
#include "log.h"
#include "registry.h"

namespace hd {

void report_failed_call(std::string_view type, std::string_view op, std::string_view what, LogLevel level) {
    Log::write(level, std::string(type) + "." + std::string(op) + ": " + std::string(what));
}

bool call_operation(std::string_view type, const Operation& op, void* self, const Value& arg) {
    // fails_as_info changes only the log level; a throw still returns false.
    return guard_call(
        type, op.name, [&] { op.call(self, arg); }, op.fails_as_info ? LogLevel::Info : LogLevel::Error);
}

bool call_operation(Component& c, std::string_view name, const Value& arg) {
    const Operation* op = c.type() ? c.type()->operation(name) : nullptr;
    // A null type() and a static operation end here too, so nothing is called.
    if (!op || op->is_static) {
        Log::error(c.type_name() + " has no operation \"" + std::string(name) + "\"");
        return false;
    }
    return call_operation(c.type_name(), *op, Registry::self_of(&c, op->owner), arg);
}

}  // namespace hd
