/*
 * Loads lists of operation calls from JSON and runs them. Loading checks each entry's type and
 * operation at once, but leaves object and component references to steps that run later and write
 * into the stored entries, so the list must not move or change until those have run. Invoke calls
 * the loaded entries first and the code listeners after them. invoke_entry looks up the target,
 * operation and component afresh on each call, because a target may have gone since loading.
 */
#include "callback_list.h"

#include "engine_call.h"
#include "log.h"
#include "object.h"
#include "registry.h"

namespace hd {

// Returns false, with a logged error, when the target, the operation or the component is missing;
// otherwise the result is that of call_operation. An entry with no type is a call on the object
// itself.
bool invoke_entry(const CallbackEntry& e, const Value& dynamic_arg) {
    Object* o = e.target.get();
    if (!o) {
        Log::error("callback " + e.op + " (" + e.where + "): its target was destroyed");
        return false;
    }
    const TypeInfo* t = e.type ? e.type : Registry::global().of<Object>();
    const Operation* op = t ? t->operation(e.op) : nullptr;
    if (!op) {
        Log::error("callback " + e.op + " (" + e.where + "): no such operation");
        return false;
    }
    void* self = o;
    if (e.type) {
        Component* c = o->get_component(e.type);
        if (!c) {
            Log::error("callback " + e.op + " (" + e.where + "): " + o->path() + " has no " + e.type->name);
            return false;
        }
        // self is untyped, so it has to be the pointer the operation expects; that is why it is
        // asked for by the operation's owner and not by e.type.
        self = Registry::self_of(c, op->owner);
    }
    return call_operation(e.type ? e.type->name : std::string("GameObject"), *op, self,
                          e.dynamic ? dynamic_arg : e.arg);
}

void CallbackList::Invoke(const Value& dynamic_arg) const {
    // Copies: an entry may change or destroy the list's owner.
    auto entries_now = entries;
    // With both lists copied up front, an entry or listener added during the run is first called
    // by the next Invoke.
    auto listeners_now = listeners;
    for (auto& e : entries_now) invoke_entry(e, dynamic_arg);
    for (auto& l : listeners_now) guard_call("CallbackList", "listener", [&] { l(dynamic_arg); });
}

namespace {

// Reads a fixed argument of the operation's kind; references resolve later.
void load_arg(CallbackEntry& e, const Operation* op, const json& a, LoadContext& ctx, const std::string& jp) {
    // A value of the wrong kind is reported and e.arg stays as it was. The Int case refuses 5.0,
    // while Float accepts a plain 5.
    switch (op->arg) {
        case ArgKind::None: ctx.error(jp, op->name + " takes no argument"); return;
        case ArgKind::Bool:
            if (a.is_boolean()) e.arg = Value::of(a.get<bool>());
            else ctx.error(jp, op->name + " takes a boolean, found " + json_type_name(a));
            return;
        case ArgKind::Int:
            if (a.is_number_integer()) e.arg = Value::of(a.get<int>());
            else ctx.error(jp, op->name + " takes an integer, found " + json_type_name(a));
            return;
        case ArgKind::Float:
            if (a.is_number()) e.arg = Value::of(a.get<double>());
            else ctx.error(jp, op->name + " takes a number, found " + json_type_name(a));
            return;
        case ArgKind::String:
            if (a.is_string()) e.arg = Value::of(a.get<std::string>());
            else ctx.error(jp, op->name + " takes a string, found " + json_type_name(a));
            return;
        case ArgKind::Object: {
            // On the heap because it must outlive this call. The deferred step both reads and
            // frees it, so that step has to run exactly once.
            auto* slot = new Ref<Object>();  // filled once the scene's objects exist
            load_object_ref(*slot, a, ctx, jp);
            ctx.defer([slot, &e] {
                e.arg = Value::of_object(slot->get());
                delete slot;
            });
            return;
        }
        case ArgKind::Component: {
            // Points into the stored entry, so the callback writes to the right place only while
            // that entry keeps its address.
            Value* out = &e.arg;
            load_component_ref(
                [out](Component* c) {
                    *out = Value::of_component(c);
                    return true;
                },
                op->arg_type, a, ctx, jp);
            return;
        }
    }
}

}  // namespace

// Anything but an array leaves v untouched. In an array, a malformed entry is reported and skipped
// while the rest still load.
void Codec<CallbackList>::load(CallbackList& v, const json& j, LoadContext& ctx, const std::string& jp) {
    if (!j.is_array()) {
        ctx.error(jp, "expected a list of calls, found " + json_type_name(j));
        return;
    }
    v.entries.clear();
    v.entries.reserve(j.size());  // entries stay in place: deferred references point into them
    for (size_t i = 0; i < j.size(); ++i) {
        const json& ej = j[i];
        std::string ep = jp + "/" + std::to_string(i);
        if (!ej.is_object() || !ej.contains("target") || !ej.contains("call") || !ej["target"].is_string() ||
            !ej["call"].is_string()) {
            ctx.error(ep, "a call is { \"target\": \"/Path:Type\", \"call\": \"Operation\", \"arg\": value }");
            continue;
        }
        // An unknown key is reported, but the entry is still loaded.
        for (auto& [k, _] : ej.items())
            if (k != "target" && k != "call" && k != "arg" && k != "dynamic")
                ctx.error(ep + "/" + k, "unknown call entry \"" + k + "\"");
        std::string full = ej["target"].get<std::string>(), path, type;
        split_reference(full, path, type);
        CallbackEntry e;
        e.op = ej["call"].get<std::string>();
        e.where = ctx.file + ": " + ep;
        // A target without a type part is looked up among the object's own operations, and e.type
        // stays unset to tell invoke_entry so.
        const TypeInfo* t = Registry::global().of<Object>();
        if (!type.empty()) {
            e.type = Registry::global().find(type);
            if (!e.type) {
                ctx.error(ep + "/target", "unknown type \"" + type + "\"");
                continue;
            }
            t = e.type;
        }
        const Operation* op = t ? t->operation(e.op) : nullptr;
        if (!op || op->is_static) {
            ctx.error(ep + "/call", (t ? t->name : std::string("GameObject")) + " has no operation \"" + e.op + "\"");
            continue;
        }
        e.dynamic = ej.value("dynamic", false);
        // Stored before its references are loaded, since they need its final address. At most
        // j.size() entries are pushed, so the reserve above is never outgrown.
        v.entries.push_back(std::move(e));
        CallbackEntry& placed = v.entries.back();
        if (ej.contains("arg")) load_arg(placed, op, ej["arg"], ctx, ep + "/arg");
        else if (op->arg != ArgKind::None && !placed.dynamic) placed.arg = Value();  // the type's zero value
        Ref<Object>* target = &placed.target;
        load_object_ref(*target, json(path), ctx, ep + "/target");
        const TypeInfo* want = placed.type;
        // Whether the target has the component can be told only once the reference is resolved; a
        // target that is still empty is passed over here. The strings are captured by value
        // because they end with this loop pass, while placed and ctx must still exist when the
        // step runs.
        ctx.defer([&placed, want, full, ep, &ctx] {
            if (want && placed.target && !placed.target->get_component(want))
                ctx.error(ep + "/target", "\"" + full + "\" has no " + want->name + " component");
        });
    }
}

}  // namespace hd
