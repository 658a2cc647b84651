/*
 * Maps each supported C++ field type to three operations: get wraps a field as a Value, set writes
 * one from a Value, and load reads it from scene JSON. The compiler picks the Codec specialisation
 * by type, and a type that matches none is treated as a registered record whose fields are loaded
 * through their own codecs. set reports refusal by returning false, whereas load records an error
 * in the LoadContext and lets the load continue. References to objects and components are filled
 * in later by the context's deferred work, so the storage given to their load must stay put until
 * then.
 */
#pragma once
// How each C++ field type reads from scene JSON, reads out as a Value and is set from one.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets.h"
#include "load_context.h"
#include "registry.h"
#include "value.h"

namespace hd {

using json = nlohmann::json;

class Object;
class Component;
Component* find_component(Object* o, const TypeInfo* t);  // defined with Object
void load_record(void* self, const TypeInfo* type, const json& j, LoadContext& ctx, const std::string& jp);
std::string json_type_name(const json& j);

// Both parsers write out only on success, so a caller's value survives a false return.
bool parse_vec3(const json& j, Vec3& out);
bool parse_color(const json& j, Color& out);

// Records: any registered struct.
template <class T, class Enable = void>
struct Codec {
    static Value get(T& v) { return Value::of_record(&v, Registry::global().of<T>()); }
    // From a record of the same type, copied field by field.
    static bool set(T& v, const Value& x) {
        if constexpr (std::is_copy_assignable_v<T>) {
            // The type must match exactly: a record of another registered type is refused even if
            // its fields look alike.
            if (x.kind != Value::Kind::Record || !x.record || x.record_type != Registry::global().of<T>()) return false;
            if (x.record != &v) v = *static_cast<const T*>(x.record);
            return true;
        } else {
            return false;
        }
    }
    static void load(T& v, const json& j, LoadContext& ctx, const std::string& jp) {
        const TypeInfo* t = Registry::global().of<T>();
        // The registry is asked at load time, so a record type has to be registered before a scene
        // that uses it is read.
        if (!t) {
            ctx.error(jp, "field type is not registered");
            return;
        }
        load_record(&v, t, j, ctx, jp);
    }
};

template <>
struct Codec<bool> {
    static Value get(bool& v) { return Value::of(v); }
    static bool set(bool& v, const Value& x) {
        if (!x.is_number()) return false;
        v = x.as_bool();
        return true;
    }
    static void load(bool& v, const json& j, LoadContext& ctx, const std::string& jp) {
        // Integers count as booleans here, 0 as false and others as true; a fraction such as 1.0
        // is an error.
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number_integer()) v = j.get<int>() != 0;
        else ctx.error(jp, "expected a boolean, found " + json_type_name(j));
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Value get(T& v) { return Value::of((long long)v); }
    // A number the type cannot hold is refused, not wrapped.
    static bool set(T& v, const Value& x) {
        if (!x.is_number()) return false;
        // Integers are compared as integers, because a detour through double would round values
        // beyond 2^53.
        if (x.kind == Value::Kind::Int) {
            if (!in_range(x.i)) return false;
            v = T(x.i);
            return true;
        }
        double d = x.as_number();
        // Written as a negated range test so that NaN, which fails both comparisons, is refused. A
        // fraction within range loses its decimals: 2.9 is stored as 2.
        if (!(d >= double(std::numeric_limits<T>::min()) && d <= double(std::numeric_limits<T>::max()))) return false;
        v = T(d);
        return true;
    }
    // The unsigned branch rules out negatives before it casts, since -1 would otherwise become the
    // largest unsigned value. Comparing as unsigned long long also keeps the maximum of a 64-bit
    // unsigned type intact, which long long could not hold.
    static bool in_range(long long i) {
        if constexpr (std::is_unsigned_v<T>)
            return i >= 0 && (unsigned long long)i <= (unsigned long long)std::numeric_limits<T>::max();
        else return i >= (long long)std::numeric_limits<T>::min() && i <= (long long)std::numeric_limits<T>::max();
    }
    static void load(T& v, const json& j, LoadContext& ctx, const std::string& jp) {
        if (j.is_number_integer()) v = j.get<T>();
        else if (j.is_boolean()) v = j.get<bool>() ? 1 : 0;
        else ctx.error(jp, "expected an integer, found " + json_type_name(j));
    }
};

// Enums travel as their numbers in both directions; a name in the JSON is an error. set checks the
// range of int and not whether an enumerator has that number.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Value get(T& v) { return Value::of((long long)v); }
    static bool set(T& v, const Value& x) {
        if (!x.is_number()) return false;
        double d = x.as_number();
        if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max())))
            return false;
        v = T(int(d));
        return true;
    }
    static void load(T& v, const json& j, LoadContext& ctx, const std::string& jp) {
        if (j.is_number_integer()) v = T(j.get<int>());
        else ctx.error(jp, "expected an integer, found " + json_type_name(j));
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Value get(T& v) { return Value::of(double(v)); }
    static bool set(T& v, const Value& x) {
        if (!x.is_number()) return false;
        double d = x.as_number();
        // For a float field 1e39 is refused, as float ends near 3.4e38. Infinity and NaN in the
        // Value are not finite to begin with, so they skip this test and are stored.
        if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<T>::max())) return false;  // would be inf
        v = T(d);
        return true;
    }
    static void load(T& v, const json& j, LoadContext& ctx, const std::string& jp) {
        // Any JSON number will do, so a scene may write 3 for 3.0.
        if (j.is_number()) v = j.get<T>();
        else ctx.error(jp, "expected a number, found " + json_type_name(j));
    }
};

template <>
struct Codec<std::string> {
    static Value get(std::string& v) { return Value::of(v); }
    static bool set(std::string& v, const Value& x) {
        // Numbers and booleans are not turned into text; they are refused.
        if (x.kind != Value::Kind::String) return false;
        v = x.s;
        return true;
    }
    static void load(std::string& v, const json& j, LoadContext& ctx, const std::string& jp) {
        if (j.is_string()) v = j.get<std::string>();
        else ctx.error(jp, "expected a string, found " + json_type_name(j));
    }
};

template <>
struct Codec<Vec3> {
    static Value get(Vec3& v) { return Value::of(v); }
    static bool set(Vec3& v, const Value& x) {
        // Both vector kinds keep their numbers in x.v, so a Vec2 value can be assigned to a Vec3
        // field.
        if (x.kind != Value::Kind::Vec3 && x.kind != Value::Kind::Vec2) return false;
        v = x.v;
        return true;
    }
    static void load(Vec3& v, const json& j, LoadContext& ctx, const std::string& jp) {
        if (!parse_vec3(j, v)) ctx.error(jp, "expected [x, y, z], found " + json_type_name(j));
    }
};

template <>
struct Codec<Vec2> {
    static Value get(Vec2& v) { return Value::of(v); }
    static bool set(Vec2& v, const Value& x) {
        if (x.kind != Value::Kind::Vec3 && x.kind != Value::Kind::Vec2) return false;
        v = {x.v.x, x.v.y};
        return true;
    }
    static void load(Vec2& v, const json& j, LoadContext& ctx, const std::string& jp) {
        // Parsed into a temporary since the parser yields three parts. [1, 2, 3] is accepted and
        // its third number dropped, and a failed parse leaves v alone.
        Vec3 t;
        if (!parse_vec3(j, t)) ctx.error(jp, "expected [x, y], found " + json_type_name(j));
        else v = {t.x, t.y};
    }
};

template <>
struct Codec<Color> {
    static Value get(Color& v) { return Value::of(v); }
    static bool set(Color& v, const Value& x) {
        // The "#rrggbb" form belongs to load; a string Value is refused here.
        if (x.kind != Value::Kind::Color) return false;
        v = x.c;
        return true;
    }
    static void load(Color& v, const json& j, LoadContext& ctx, const std::string& jp) {
        if (!parse_color(j, v))
            ctx.error(jp, "expected a colour [r, g, b, a] or \"#rrggbb\", found " + json_type_name(j));
    }
};

template <class E>
struct Codec<std::vector<E>> {
    static Value get(std::vector<E>& v) {
        std::vector<Value> out;
        out.reserve(v.size());
        for (auto& e : v) out.push_back(Codec<E>::get(e));
        return Value::of_list(std::move(out));
    }
    // From a list whose every entry its element type accepts; nothing changes when one is refused.
    static bool set(std::vector<E>& v, const Value& x) {
        if (x.kind != Value::Kind::List) return false;
        // The work is done on a copy, which gives the all-or-nothing result. Elements both lists
        // have start from their old value and the rest are default-made: with 3 elements and a
        // list of 5, three are copied and two are new.
        std::vector<E> next(v.begin(), v.begin() + long(std::min(v.size(), x.list.size())));
        next.resize(x.list.size());
        for (size_t i = 0; i < x.list.size(); ++i)
            if (!Codec<E>::set(next[i], x.list[i])) return false;
        // v stays whole up to this point, which matters when x holds records that point at v's own
        // elements. The move replaces v's storage, so addresses taken of its elements before are
        // no longer valid.
        v = std::move(next);
        return true;
    }
    static void load(std::vector<E>& v, const json& j, LoadContext& ctx, const std::string& jp) {
        if (!j.is_array()) {
            ctx.error(jp, "expected a list, found " + json_type_name(j));
            return;
        }
        // The old contents go before any element is read. An element that fails to load stays at
        // its default, with the error placed at its index, such as "/doors/2" for the third of
        // "/doors".
        v.clear();
        v.resize(j.size());  // sized once: deferred references point into it
        for (size_t i = 0; i < j.size(); ++i) Codec<E>::load(v[i], j[i], ctx, jp + "/" + std::to_string(i));
    }
};

// Object references: "/Path/To/Object" or "./Child" inside a prefab; null for none.
void load_object_ref(Ref<Object>& v, const json& j, LoadContext& ctx, const std::string& jp);
// Component references: "/Path:Type", or "/Path" for the wanted type on that object.
void load_component_ref(std::function<bool(Component*)> assign, const TypeInfo* want, const json& j, LoadContext& ctx,
                        const std::string& jp);

template <>
struct Codec<Ref<Object>> {
    static Value get(Ref<Object>& v) { return Value::of_object(v.get()); }
    static bool set(Ref<Object>& v, const Value& x) {
        if (x.kind == Value::Kind::None) {
            v = nullptr;
            return true;
        }
        // A component value is not converted to the object it sits on.
        if (x.kind != Value::Kind::Object) return false;
        v = x.object;
        return true;
    }
    static void load(Ref<Object>& v, const json& j, LoadContext& ctx, const std::string& jp) {
        load_object_ref(v, j, ctx, jp);
    }
};

template <class C>
struct Codec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static Value get(Ref<C>& v) { return Value::of_component(v.get()); }
    static bool set(Ref<C>& v, const Value& x) {
        if (x.kind == Value::Kind::None) {
            v = nullptr;
            return true;
        }
        if (x.kind != Value::Kind::Component) return false;
        // The cast accepts C and classes derived from it. A null component fails it as well, so
        // clearing the reference takes a value of kind None.
        C* c = dynamic_cast<C*>(x.component.get());
        if (!c) return false;
        v = c;
        return true;
    }
    static void load(Ref<C>& v, const json& j, LoadContext& ctx, const std::string& jp) {
        // load_component_ref knows nothing of C, so the typed check and the write live in this
        // small function. It keeps the address of v and runs with the deferred work.
        Ref<C>* slot = &v;
        load_component_ref(
            [slot](Component* c) {
                C* t = dynamic_cast<C*>(c);
                if (!t) return false;
                *slot = t;
                return true;
            },
            Registry::global().of<C>(), j, ctx, jp);
    }
};

// Assets by name; null for none.
template <class A>
struct Codec<A*, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    // An asset reads out as its name, the same form set accepts, so a value that was read can be
    // written back.
    static Value get(A*& v) { return v ? Value::of(v->name) : Value(); }
    static bool set(A*& v, const Value& x) {
        if (x.kind == Value::Kind::None) {
            v = nullptr;
            return true;
        }
        // set has no LoadContext and therefore searches the current library, while load uses the
        // one its context carries. With no current library, names are refused.
        if (x.kind != Value::Kind::String || !AssetLibrary::current()) return false;
        A* a = AssetLibrary::current()->template get<A>(x.s);
        if (!a) return false;
        v = a;
        return true;
    }
    static void load(A*& v, const json& j, LoadContext& ctx, const std::string& jp) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.error(jp, "expected an asset name, found " + json_type_name(j));
            return;
        }
        if (!ctx.assets) {
            ctx.error(jp, "no asset library to find \"" + j.get<std::string>() + "\"");
            return;
        }
        std::string why;
        // Looked up at once, not deferred, so the library must be able to supply the asset during
        // the load. An unknown name leaves the field null.
        v = ctx.assets->template get<A>(j.get<std::string>(), &why);
        if (!v) ctx.error(jp, why);
    }
};

}  // namespace hd
