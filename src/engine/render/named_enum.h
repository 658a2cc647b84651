/*
 * Converts an enum between its value, its name in JSON and a plain number. load() accepts a listed
 * name or the integer of a listed entry, while get() and set() deal in numbers only.
 */
#pragma once
// Enums that scene files write by name ("sphere") as well as by number.
#include <string>
#include <utility>

#include "../codec.h"

namespace hd {

template <class E>
struct NamedEnumCodec {
    using Names = std::pair<E, const char*>;
    template <size_t N>
    static void load(E& v, const json& j, LoadContext& ctx, const std::string& jp, const Names (&names)[N]) {
        if (j.is_number_integer()) {
            int n = j.get<int>();
            for (auto& [e, _] : names)
                if (int(e) == n) { v = e; return; }
        } else if (j.is_string()) {
            for (auto& [e, name] : names)
                if (j.get<std::string>() == name) { v = e; return; }
        }
        // Reached when nothing matched: v keeps the value it had, and the error lists the accepted
        // names, such as "box, plane".
        std::string list;
        for (auto& [_, name] : names) list += (list.empty() ? "" : ", ") + std::string(name);
        ctx.error(jp, "expected one of " + list + ", found " + (j.is_string() ? "\"" + j.get<std::string>() + "\"" : json_type_name(j)));
    }
    static Value get(E& v) { return Value::of((long long)v); }
    static bool set(E& v, const Value& x) { if (!x.is_number()) return false; v = E(int(x.as_number())); return true; }
};

}  // namespace hd
