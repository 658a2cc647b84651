/*
 * Keeps one TypeInfo per registered class and finds it by name or by C++ type. Registration goes
 * through add(), which records clashes instead of stopping; finish() then reports them with the
 * other problems and builds each type's hashed field and operation tables. Lookups on a TypeInfo
 * use those tables when filled and otherwise walk the base chain. The tables point into the field
 * and operation vectors, so those vectors must not grow after finish().
 */
#include "registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>

#include "component.h"
#include "log.h"

namespace hd {

const char* arg_kind_name(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
        case ArgKind::Component: return "component";
    }
    return "?";
}

Registry& Registry::global() {
    static Registry r;
    return r;
}

namespace {
// Readable class name for the problem texts, or the raw type name if demangling fails. The
// demangled buffer comes from malloc, hence the free, which accepts null.
std::string cpp_name(std::type_index t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : t.name();
    std::free(d);
    return out;
}
}  // namespace

// Entries are held by unique_ptr, so the returned reference and the pointers in both maps stay
// valid when the vectors grow.
TypeInfo& Registry::add(const std::string& name, std::type_index t) {
    auto by_type = by_type_.find(t);
    auto by_name = by_name_.find(name);
    if (by_type != by_type_.end() && by_type->second->name == name) return *by_type->second;  // the same again
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cpp_type = t;
    TypeInfo* p = info.get();
    // The name is tested before the type, so a request that clashes both ways is reported once.
    // With A as "x" and B as "y", adding A as "y" gives only the two-classes message.
    if (by_name != by_name_.end()) {
        clashes_.push_back("\"" + name + "\" is registered by two classes, " + cpp_name(by_name->second->cpp_type) +
                           " and " + cpp_name(t));
        // The caller still gets an entry it can fill in, but find() and the passes of finish() do
        // not reach it.
        clashing_.push_back(std::move(info));
        return *p;
    }
    if (by_type != by_type_.end()) {
        clashes_.push_back(cpp_name(t) + " is registered under two names, \"" + by_type->second->name + "\" and \"" +
                           name + "\"");
        clashing_.push_back(std::move(info));
        return *p;
    }
    types_.push_back(std::move(info));
    by_name_[name] = p;
    by_type_[t] = p;
    return *p;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(std::type_index t) const {
    auto it = by_type_.find(t);
    return it == by_type_.end() ? nullptr : it->second;
}

// Starts from a copy of the recorded clashes, so calling it again reports them again. Problems do
// not stop the work: the tables are built either way.
std::vector<std::string> Registry::finish() {
    std::vector<std::string> problems = clashes_;
    for (auto& t : types_) {
        std::set<std::string> seen;
        for (auto& f : t->fields) {
            // Set here because a vector that grows or an entry that is copied would not matter to
            // it by now; self_of needs the declaring type.
            f.owner = t.get();
            if (!seen.insert(f.name).second)
                problems.push_back(t->name + ": field \"" + f.name + "\" is declared twice");
        }
        std::set<std::string> ops;
        for (auto& o : t->operations) {
            o.owner = t.get();
            if (!ops.insert(o.name).second)
                problems.push_back(t->name + ": operation \"" + o.name + "\" is declared twice");
            if (o.arg == ArgKind::Component && !o.arg_type)
                problems.push_back(t->name + "." + o.name + ": its component argument's type is not registered");
        }
        if (t->is_component && t->cpp_type != typeid(Component) && !t->base)
            problems.push_back(t->name + ": a component type names no base");
    }
    // Walks the plain vectors of each base, not its table, so the order of the types does not
    // matter.
    for (auto& t : types_) {
        t->field_index.clear();
        t->op_index.clear();
        // Own entries first, so a derived type can shadow its base.
        for (const TypeInfo* c = t.get(); c; c = c->base) {
            // emplace keeps the entry already there: if a derived type and its base both declare
            // "speed", the derived one wins, and of two in the same type, the first.
            for (auto& f : c->fields) t->field_index.emplace(f.name, &f);
            for (auto& o : c->operations) t->op_index.emplace(o.name, &o);
        }
    }
    return problems;
}

// A void* carries no type, so any pointer adjustment between Component and the declaring class
// must happen here. Without a converter the Component address is returned unchanged; null stays
// null.
void* Registry::self_of(Component* c, const TypeInfo* owner) {
    if (!c || !owner || !owner->from_component) return c;
    return owner->from_component(c);
}

const Field* TypeInfo::field(std::string_view n) const {
    // An empty table means finish() has not run or the chain has no fields. The walk below covers
    // both, nearest type first, with the same result as the table.
    if (!field_index.empty()) {
        auto it = field_index.find(std::string(n));
        return it == field_index.end() ? nullptr : it->second;
    }
    for (const TypeInfo* c = this; c; c = c->base)
        for (auto& f : c->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const Operation* TypeInfo::operation(std::string_view n) const {
    if (!op_index.empty()) {
        auto it = op_index.find(std::string(n));
        return it == op_index.end() ? nullptr : it->second;
    }
    for (const TypeInfo* c = this; c; c = c->base)
        for (auto& o : c->operations)
            if (o.name == n) return &o;
    return nullptr;
}

// Static fields have no hashed table, so each lookup walks the chain, nearest type first.
const StaticField* TypeInfo::static_field(std::string_view n) const {
    for (const TypeInfo* c = this; c; c = c->base)
        for (auto& f : c->static_fields)
            if (f.name == n) return &f;
    return nullptr;
}

// A type counts as its own kind. Types are compared by address, and a null `other` gives false.
bool TypeInfo::is_a(const TypeInfo* other) const {
    for (const TypeInfo* c = this; c; c = c->base)
        if (c == other) return true;
    return false;
}

}  // namespace hd
