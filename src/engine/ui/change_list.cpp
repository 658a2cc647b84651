/*
 * Runs a widget's callback entries first and its plain listeners after them, choosing for each
 * dynamic entry the argument its operation accepts.
 */
#include "change_list.h"

#include "../object.h"
#include "../registry.h"

namespace hd {

namespace {

Value argument_for(const CallbackEntry& e, Component* sender, const Value& value) {
    // An entry without a type is looked up among the operations of Object.
    const TypeInfo* t = e.type ? e.type : Registry::global().of<Object>();
    const Operation* op = t ? t->operation(e.op) : nullptr;
    if (!op) return value;  // invoke_entry reports it
    switch (op->arg) {
        case ArgKind::Component: return Value::of_component(sender);
        case ArgKind::Object: return Value::of_object(sender ? sender->object() : nullptr);
        // Other kinds are turned into text here, while a string passes through as it is.
        case ArgKind::String: return value.kind == Value::Kind::String ? value : Value::of(value.to_string());
        default: return value;
    }
}

}  // namespace

void invoke_change_list(const CallbackList& list, Component* sender, const Value& value, const Value& for_listeners) {
    // Copies: an entry may change or destroy the widget.
    auto entries = list.entries;
    auto listeners = list.listeners;
    // An entry that is not dynamic gets an empty Value, not the widget's new one.
    for (auto& e : entries) invoke_entry(e, e.dynamic ? argument_for(e, sender, value) : Value());
    for (auto& l : listeners) l(for_listeners);
}

}  // namespace hd
