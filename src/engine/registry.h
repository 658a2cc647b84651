#pragma once
// The registry: every component type and plain record names its fields and operations here,
// so scene files, callback lists, delayed calls, animation events and the driver reach them.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "value.h"

namespace hd {

class Component;
class LoadContext;

enum class ArgKind { None, Bool, Int, Float, String, Object, Component };
const char* arg_kind_name(ArgKind k);

struct Field {
    std::string name;
    const TypeInfo* owner = nullptr;  // the type that declared it
    bool scene_settable = true;       // private fields are readable only
    std::function<Value(void* self)> get;
    std::function<bool(void* self, const Value&)> set;
    std::function<void(void* self, const nlohmann::json&, LoadContext&, const std::string& json_path)> load;
};

struct Operation {
    std::string name;
    const TypeInfo* owner = nullptr;
    ArgKind arg = ArgKind::None;
    const TypeInfo* arg_type = nullptr;  // component type wanted by a Component argument
    bool is_static = false;
    bool fails_as_info = false;  // its failures are expected ones: logged as information
    std::function<Value(void* self, const Value& arg)> call;
};

struct StaticField {
    std::string name;
    std::function<Value()> get;
    std::function<bool(const Value&)> set;
};

struct TypeInfo {
    std::string name;
    std::type_index cpp_type = typeid(void);
    const TypeInfo* base = nullptr;
    bool is_component = false;
    std::function<std::unique_ptr<Component>()> create;  // components only
    std::function<Component*(void*)> as_component;       // void* of this type to Component*
    std::function<void*(Component*)> from_component;     // Component* to void* of this type
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<StaticField> static_fields;

    const Field* field(std::string_view n) const;
    const Operation* operation(std::string_view n) const;  // instance or static, searching bases
    const StaticField* static_field(std::string_view n) const;
    bool is_a(const TypeInfo* other) const;

    bool described = false;  // its describe table has run
    // Components: whether the class (or a base short of Component) has its own Start, Update,
    // FixedUpdate. The frame passes skip the classes that do nothing in them (transforms,
    // meshes, colliders: most of a scene).
    bool has_start = true, has_update = true, has_fixed_update = true;

    // Filled by Registry::finish(): hashed lookups, bases included.
    std::unordered_map<std::string, const Field*> field_index;
    std::unordered_map<std::string, const Operation*> op_index;
};

class Registry {
public:
    static Registry& global();

    // A class registered again under its own name gets its entry back; a second class under a
    // taken name, or one class under a second name, is a clash that finish() reports.
    TypeInfo& add(const std::string& name, std::type_index t);
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index t) const;
    template <class T>
    const TypeInfo* of() const {
        return find(std::type_index(typeid(T)));
    }

    // Checks the tables once (name clashes, duplicate entries, dangling bases) and builds the
    // hashed lookups.
    // Returns the problems found; an empty list means the registry is sound.
    std::vector<std::string> finish();
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

    // The address of `c` as the declaring type of a field or operation expects it.
    static void* self_of(Component* c, const TypeInfo* owner);

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> by_name_;
    std::unordered_map<std::type_index, TypeInfo*> by_type_;
    std::vector<std::unique_ptr<TypeInfo>> clashing_;  // entries kept out of the lookups
    std::vector<std::string> clashes_;
};

}  // namespace hd
