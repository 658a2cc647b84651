/*
 * Holds one value of a kind known only at run time, as a tag beside a separate member for each
 * form of storage instead of a union. The of functions start from a default Value, set the tag and
 * fill the matching member, so the members they leave alone stay zero, empty or null. Code that
 * reads a member directly must check kind first; as_number and as_bool make that choice
 * themselves.
 */
#pragma once
// A dynamically typed value: what fields read out as, what operations take, what scripts compare.
#include <string>
#include <vector>

#include "math.h"
#include "ref.h"

namespace hd {

class Object;
class Component;
struct TypeInfo;

struct Value {
    enum class Kind { None, Bool, Int, Float, String, Vec2, Vec3, Color, Object, Component, Record, List };
    Kind kind = Kind::None;
    bool b = false;
    long long i = 0;
    double f = 0;
    std::string s;
    Vec3 v;
    Color c;
    Ref<Object> object;
    Ref<Component> component;
    // Borrowed: a Value never frees the record, and a copy points at the same one, so the record
    // must outlive them.
    void* record = nullptr;
    const TypeInfo* record_type = nullptr;
    std::vector<Value> list;

    Value() = default;
    static Value of(bool x) {
        Value r;
        r.kind = Kind::Bool;
        r.b = x;
        return r;
    }
    static Value of(int x) {
        Value r;
        r.kind = Kind::Int;
        r.i = x;
        return r;
    }
    static Value of(long long x) {
        Value r;
        r.kind = Kind::Int;
        r.i = x;
        return r;
    }
    static Value of(float x) {
        Value r;
        r.kind = Kind::Float;
        r.f = x;
        return r;
    }
    static Value of(double x) {
        Value r;
        r.kind = Kind::Float;
        r.f = x;
        return r;
    }
    static Value of(std::string x) {
        Value r;
        r.kind = Kind::String;
        r.s = std::move(x);
        return r;
    }
    // Without this overload a string literal would turn into a bool, since C++ prefers that
    // built-in conversion to building a std::string. The pointer must not be null.
    static Value of(const char* x) { return of(std::string(x)); }
    static Value of(Vec2 x) {
        Value r;
        r.kind = Kind::Vec2;
        // Shares v with Vec3, z being 0; only kind tells the two apart.
        r.v = {x.x, x.y, 0};
        return r;
    }
    static Value of(Vec3 x) {
        Value r;
        r.kind = Kind::Vec3;
        r.v = x;
        return r;
    }
    static Value of(Color x) {
        Value r;
        r.kind = Kind::Color;
        r.c = x;
        return r;
    }
    static Value of_object(Object* o);
    static Value of_component(Component* c);
    static Value of_record(void* p, const TypeInfo* t) {
        Value r;
        r.kind = Kind::Record;
        r.record = p;
        r.record_type = t;
        return r;
    }
    static Value of_list(std::vector<Value> l) {
        Value r;
        r.kind = Kind::List;
        r.list = std::move(l);
        return r;
    }

    bool is_none() const { return kind == Kind::None; }
    bool is_number() const { return kind == Kind::Int || kind == Kind::Float || kind == Kind::Bool; }
    // Kinds that are not numbers fall through to i, which their of functions leave at 0, so a
    // string "7" gives 0.
    double as_number() const { return kind == Kind::Float ? f : kind == Kind::Bool ? (b ? 1 : 0) : double(i); }
    // Any kind but None that is not a number counts as true, even an empty string or list.
    bool as_bool() const { return kind == Kind::Bool ? b : is_number() ? as_number() != 0 : kind != Kind::None; }
    // Human-readable form, used by the driver's print and error messages.
    std::string to_string() const;
};

const char* kind_name(Value::Kind k);

}  // namespace hd
