/*
 * Converts enum values to names and back by searching the EnumNames list each enum supplies;
 * NamedEnumCodec builds get, set and load on those searches, so input not in the list is refused.
 */
#pragma once
// Enums that scene files write by name ("MiddleCenter") or by number, and read out by name.
//   template <> struct EnumNames<Fit> { static constexpr std::pair<Fit, const char*> list[] = {...}; };
//   template <> struct Codec<Fit> : NamedEnumCodec<Fit> {};
#include <string>
#include <string_view>
#include <utility>

#include "codec.h"

namespace hd {

template <class E>
struct EnumNames;

template <class E>
const char* enum_name(E v) {
    // The first match wins: if two entries share a value, the earlier name is the one written out.
    for (auto& [e, name] : EnumNames<E>::list)
        if (e == v) return name;
    return "?";
}

// On failure out is left untouched, so the caller's earlier value survives.
template <class E>
bool parse_enum(std::string_view s, E& out) {
    for (auto& [e, name] : EnumNames<E>::list)
        if (s == name) {
            out = e;
            return true;
        }
    return false;
}

template <class E>
bool enum_from_number(long long n, E& out) {
    for (auto& [e, _] : EnumNames<E>::list)
        if ((long long)e == n) {
            out = e;
            return true;
        }
    return false;
}

template <class E>
struct NamedEnumCodec {
    static Value get(E& v) { return Value::of(enum_name(v)); }
    static bool set(E& v, const Value& x) {
        if (x.kind == Value::Kind::String) return parse_enum(x.s, v);
        // The cast drops a fraction, so 2.7 selects the entry numbered 2; load takes only integer
        // JSON numbers.
        return x.is_number() && enum_from_number((long long)x.as_number(), v);
    }
    static void load(E& v, const json& j, LoadContext& ctx, const std::string& jp) {
        if (j.is_string() && parse_enum(j.get<std::string>(), v)) return;
        if (j.is_number_integer() && enum_from_number(j.get<long long>(), v)) return;
        // Reached with v unchanged; the error lists the accepted names in list order.
        std::string list;
        for (auto& [_, name] : EnumNames<E>::list) list += (list.empty() ? "" : ", ") + std::string(name);
        ctx.error(jp, "expected one of " + list + ", found " +
                          (j.is_string() ? "\"" + j.get<std::string>() + "\"" : json_type_name(j)));
    }
};

}  // namespace hd
