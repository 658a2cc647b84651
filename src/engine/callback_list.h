#pragma once
// Persistent callback lists: ordered {target, operation, fixed argument} entries from scene data,
// run in order. Buttons' click lists, toggles' change lists and the game's action lists use them.
//
// JSON: [ { "target": "/Path:Type", "call": "Operation", "arg": VALUE },
//         { "target": "/Path", "call": "SetActive", "arg": false },
//         { "target": "/Path:Type", "call": "OnToggle", "dynamic": true } ]   // gets the invoker's value
#include <functional>
#include <string>
#include <vector>

#include "codec.h"
#include "ref.h"
#include "value.h"

namespace hd {

class Object;
struct TypeInfo;

struct CallbackEntry {
    Ref<Object> target;
    const TypeInfo* type = nullptr;  // null: an operation of the object itself (GameObject)
    std::string op;
    Value arg;
    bool dynamic = false;  // takes the argument the list is invoked with
    std::string where;     // "file: /json/path", for run-time errors
};

class CallbackList {
public:
    std::vector<CallbackEntry> entries;
    // Listeners added by code, run after the scene's entries.
    std::vector<std::function<void(const Value&)>> listeners;

    void Invoke(const Value& dynamic_arg = Value()) const;
    void add_listener(std::function<void(const Value&)> f) { listeners.push_back(std::move(f)); }
    void remove_all_listeners() { listeners.clear(); }
    bool empty() const { return entries.empty() && listeners.empty(); }
    int count() const { return int(entries.size() + listeners.size()); }
};

// Runs one entry now; false (with an error line in the log) when its target is gone.
bool invoke_entry(const CallbackEntry& e, const Value& dynamic_arg);

template <>
struct Codec<CallbackList> {
    static Value get(CallbackList& v) { return Value::of(v.count()); }
    static bool set(CallbackList&, const Value&) { return false; }
    static void load(CallbackList& v, const json& j, LoadContext& ctx, const std::string& jp);
};

}  // namespace hd
