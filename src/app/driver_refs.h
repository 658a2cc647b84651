#pragma once
// REFs of driver scripts: what `expect`, `set`, `print` and `call` point at.
//   Type.field.path[index]   the live component of Type (active or not), or a static field
//   /Scene/Object/Path.name  an object; the first segment may name the active scene or
//                            dont_destroy_on_load, otherwise the path starts at a root object
//   Time.timeScale  AudioListener.volume  Device.*  Screen.*   the engine's and device's globals
// On an object: .active .activeInHierarchy .position .rotation (Euler) .scale, its GameObject
// fields, then the first of its components with a registered field of that name, then a
// component by type name. On a component: its fields, then the rules of its object.
// .x .y .z pick vector parts, .r .g .b .a colour parts, [i] a list entry, and a record's
// fields are reached by name.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/value.h"
#include "script.h"

namespace hd {

struct RefStep {
    bool index = false;  // [i] rather than .name
    std::string name;
    int at = 0;
};

struct RefPath {
    enum class Root { Type, Path, Global };
    Root root = Root::Type;
    std::string head;                   // the type or global name
    std::vector<std::string> segments;  // the object path
    std::vector<RefStep> steps;
    std::string text;  // as written
};

// Whether a token is meant as a REF rather than a value.
bool looks_like_ref(const Token& t);
// Parses and checks a REF against the registry (types exist, every name is a field somewhere),
// so a typing mistake stops the script at once. Throws ScriptError.
RefPath parse_ref(const Token& t);

// Where a REF points now: its value, and how to write it when it can be written.
struct Place {
    Value value;
    std::function<bool(const Value&)> set;  // empty: read-only
    std::string missing;                    // why the value is null, when something is absent
    std::string what;                       // for messages: "Transform.position", "/A/B.active"
};

// Reads a REF in the running engine. Absent things read as null; names that exist nowhere on
// a thing that does exist throw ScriptError.
Place resolve_ref(const RefPath& r);
// False for globals and static fields, which may be used before the first scene starts.
bool ref_needs_scene(const RefPath& r);

}  // namespace hd
