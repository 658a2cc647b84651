/*
 * Builds the object and component forms of Value and turns values and their kinds into text. The
 * two factories look for null when the value is made, and to_string looks at the reference again
 * when it prints, so a reference that has emptied in between reads differently from a plain null.
 * Lists print by calling to_string on each element.
 */
#include "value.h"

#include <cstdio>

#include "object.h"
#include "registry.h"

namespace hd {

Value Value::of_object(Object* o) {
    Value r;
    // Null becomes None here, so is_none() holds and the text is "null"; "null (destroyed)" then
    // means a reference that was set when the value was made and is empty now.
    r.kind = o ? Kind::Object : Kind::None;
    r.object = o;
    return r;
}

Value Value::of_component(Component* c) {
    Value r;
    r.kind = c ? Kind::Component : Kind::None;
    r.component = c;
    return r;
}

static std::string num(double d) {
    char buf[64];
    // Six significant digits at most: 0.5 prints as 0.5, and 1234567.0 as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", d);
    return buf;
}

std::string Value::to_string() const {
    switch (kind) {
        case Kind::None: return "null";
        case Kind::Bool: return b ? "true" : "false";
        case Kind::Int: return std::to_string(i);
        case Kind::Float: return num(f);
        case Kind::String: return "\"" + s + "\"";
        case Kind::Vec2: return "(" + num(v.x) + ", " + num(v.y) + ")";
        case Kind::Vec3: return "(" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + ")";
        case Kind::Color: return "rgba(" + num(c.r) + ", " + num(c.g) + ", " + num(c.b) + ", " + num(c.a) + ")";
        case Kind::Object: return object ? object->path() : "null (destroyed)";
        case Kind::Component:
            return component ? component->object()->path() + ":" + component->type_name() : "null (destroyed)";
        // Prints the type's name alone, not the record's fields; without a type the text is
        // "{record}".
        case Kind::Record: return std::string("{") + (record_type ? record_type->name : "record") + "}";
        case Kind::List: {
            std::string out = "[";
            // The separator goes before every element but the first: Int 1 and Bool true give [1,
            // true].
            for (size_t n = 0; n < list.size(); ++n) out += (n ? ", " : "") + list[n].to_string();
            return out + "]";
        }
    }
    // Every named kind returns above, so this is reached when kind holds a number outside the
    // enum.
    return "?";
}

const char* kind_name(Value::Kind k) {
    switch (k) {
        case Value::Kind::None: return "null";
        case Value::Kind::Bool: return "bool";
        case Value::Kind::Int: return "int";
        case Value::Kind::Float: return "float";
        case Value::Kind::String: return "string";
        case Value::Kind::Vec2: return "vector2";
        case Value::Kind::Vec3: return "vector3";
        case Value::Kind::Color: return "colour";
        case Value::Kind::Object: return "object";
        case Value::Kind::Component: return "component";
        case Value::Kind::Record: return "record";
        case Value::Kind::List: return "list";
    }
    return "?";
}

}  // namespace hd
