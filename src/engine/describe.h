#pragma once
// Describe<T>: the table each class writes next to itself, in its static describe().
//   static void describe(Describe<Door>& d) {
//       d.field("speed", &Door::speed).op("Open", &Door::Open);
//   }
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "codec.h"
#include "registry.h"

namespace hd {

class Object;
class Component;

template <class A, class = void>
struct Arg;
template <>
struct Arg<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool from(const Value& v) { return v.as_bool(); }
};
template <>
struct Arg<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int from(const Value& v) { return int(v.as_number()); }
};
template <>
struct Arg<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float from(const Value& v) { return float(v.as_number()); }
};
template <>
struct Arg<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::string from(const Value& v) { return v.s; }
};
template <>
struct Arg<const std::string&> : Arg<std::string> {};
template <>
struct Arg<Object*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static Object* from(const Value& v) { return v.object.get(); }
};
template <class C>
struct Arg<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr ArgKind kind = ArgKind::Component;
    static C* from(const Value& v) { return dynamic_cast<C*>(v.component.get()); }
};

template <class R>
Value to_value(R&& r) {
    using D = std::decay_t<R>;
    if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>)
        return Value::of_component(r);
    else if constexpr (std::is_same_v<D, Object*>) return Value::of_object(r);
    else {
        D copy = r;
        return Codec<D>::get(copy);
    }
}

template <class F, class R, class... A>
Operation make_operation(const std::string& name, F invoke) {
    static_assert(sizeof...(A) <= 1, "operations take at most one argument");
    Operation op;
    op.name = name;
    if constexpr (sizeof...(A) == 1) {
        using A0 = std::tuple_element_t<0, std::tuple<A...>>;
        op.arg = Arg<A0>::kind;
        if constexpr (Arg<A0>::kind == ArgKind::Component)
            op.arg_type = Registry::global().of<std::remove_pointer_t<A0>>();
    }
    op.call = [invoke](void* self, const Value& v) -> Value {
        if constexpr (std::is_void_v<R>) {
            invoke(self, v);
            return Value();
        } else return to_value(invoke(self, v));
    };
    return op;
}

template <class T>
class Describe {
public:
    // Keeps a reference only; entries go straight into the registry's TypeInfo, and this object
    // can be dropped after describe().
    explicit Describe(TypeInfo& t) : t_(t) {}

    template <class B>
    Describe& base() {
        // Stops the build if B is not really a base of T. The lookup happens at once, while the
        // table is being built.
        static_assert(std::is_base_of_v<B, T>);
        t_.base = Registry::global().of<B>();
        return *this;
    }

    template <class M>
    Describe& field(const char* name, M T::*member) {
        add_field<M>(
            name, [member](T& t) -> M& { return t.*member; }, true);
        return *this;
    }
    // A field of one of the class's plain parts, under the class's own name: the scene files
    // that set it stay as they are when the work moves into the part.
    template <class P, class M>
    Describe& field(const char* name, P T::*part, M P::*member) {
        add_field<M>(
            name, [part, member](T& t) -> M& { return (t.*part).*member; }, true);
        return *this;
    }
    // State the game keeps to itself: readable by the driver, not settable from scene files.
    template <class M>
    Describe& state(const char* name, M T::*member) {
        add_field<M>(
            name, [member](T& t) -> M& { return t.*member; }, false);
        return *this;
    }

    // A computed field read and written through functions.
    template <class G, class S>
    Describe& property(const char* name, G getter, S setter) {
        Field f;
        f.name = name;
        // No load function is set either, so load_record() rejects a property found in a scene
        // file. The setter's own result tells whether the value was accepted.
        f.scene_settable = false;
        f.get = [getter](void* s) { return getter(*static_cast<T*>(s)); };
        f.set = [setter](void* s, const Value& v) { return setter(*static_cast<T*>(s), v); };
        t_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class... A>
    Describe& op(const char* name, R (T::*m)(A...)) {
        auto invoke = [m](void* s, const Value& v) -> R {
            if constexpr (sizeof...(A) == 0) {
                (void)v;
                return (static_cast<T*>(s)->*m)();
            } else return (static_cast<T*>(s)->*m)(Arg<std::tuple_element_t<0, std::tuple<A...>>>::from(v));
        };
        t_.operations.push_back(make_operation<decltype(invoke), R, A...>(name, invoke));
        return *this;
    }

    // An operation whose work lives in another class: a name bound to a function of the object
    // (and of at most one argument), `d.op("Fade", [](Door& d) { d.fader().start(); })`.
    template <class F>
    requires std::is_class_v<F> Describe& op(const char* name, F f) {
        add_bound_op(name, std::move(f), &F::operator());
        return *this;
    }

    template <class R, class... A>
    Describe& static_op(const char* name, R (*f)(A...)) {
        auto invoke = [f](void*, const Value& v) -> R {
            if constexpr (sizeof...(A) == 0) {
                (void)v;
                return f();
            } else return f(Arg<std::tuple_element_t<0, std::tuple<A...>>>::from(v));
        };
        Operation o = make_operation<decltype(invoke), R, A...>(name, invoke);
        o.is_static = true;
        t_.operations.push_back(std::move(o));
        return *this;
    }

    // Operations already added whose failures the engine's edge logs as information, not as
    // errors: a menu panel the scene lacks is worth a line, not an alarm.
    Describe& failures_as_info(std::initializer_list<const char*> names) {
        // Every operation of a given name is marked, and a name that matches nothing is passed
        // over in silence.
        for (const char* n : names)
            for (auto& o : t_.operations)
                if (o.name == n) o.fails_as_info = true;
        return *this;
    }

    template <class M>
    Describe& static_field(const char* name, M* p) {
        StaticField f;
        f.name = name;
        f.get = [p]() { return Codec<M>::get(*p); };
        f.set = [p](const Value& v) { return Codec<M>::set(*p, v); };
        t_.static_fields.push_back(std::move(f));
        return *this;
    }
    // A constant: readable by the driver, never written.
    template <class M>
    Describe& static_field(const char* name, const M* p) {
        StaticField f;
        f.name = name;
        f.get = [p]() {
            M copy = *p;  // the codecs read through a plain reference
            return Codec<M>::get(copy);
        };
        f.set = [](const Value&) { return false; };
        t_.static_fields.push_back(std::move(f));
        return *this;
    }

private:
    template <class F, class R, class Self, class... A>
    void add_bound_op(const char* name, F f, R (F::*)(Self, A...) const) {
        static_assert(std::is_same_v<Self, T&>, "a bound operation takes the object as T& first");
        auto invoke = [f](void* s, const Value& v) -> R {
            if constexpr (sizeof...(A) == 0) {
                (void)v;
                return f(*static_cast<T*>(s));
            } else return f(*static_cast<T*>(s), Arg<std::tuple_element_t<0, std::tuple<A...>>>::from(v));
        };
        t_.operations.push_back(make_operation<decltype(invoke), R, A...>(name, invoke));
    }

    // `at` finds the field's storage in an object of T.
    template <class M, class At>
    void add_field(const char* name, At at, bool settable) {
        Field f;
        f.name = name;
        f.scene_settable = settable;
        f.get = [at](void* s) { return Codec<M>::get(at(*static_cast<T*>(s))); };
        f.set = [at](void* s, const Value& v) {
            const bool ok = Codec<M>::set(at(*static_cast<T*>(s)), v);
            written(s);
            return ok;
        };
        f.load = [at](void* s, const json& j, LoadContext& c, const std::string& jp) {
            Codec<M>::load(at(*static_cast<T*>(s)), j, c, jp);
            written(s);
        };
        t_.fields.push_back(std::move(f));
    }
    // A type that must hear of writes to its fields (to stamp a change) has field_written().
    static void written(void* s) {
        if constexpr (requires(T & t) { t.field_written(); }) static_cast<T*>(s)->field_written();
    }
    TypeInfo& t_;
};

// Adds T under `name` and runs its describe table.
template <class T>
TypeInfo& register_type(const std::string& name) {
    TypeInfo& t = Registry::global().add(name, typeid(T));
    // A repeated registration returns the finished entry, as running describe() again would list
    // every field and operation twice.
    if (t.described) return t;
    t.described = true;
    if constexpr (std::is_base_of_v<Component, T>) {
        t.is_component = true;
        // Abstract classes and those without a default constructor still get a table, but no
        // create function from here.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.create = [] { return std::unique_ptr<Component>(new T()); };
        // Cast to T* first and then up. Going from void* directly to Component* would skip the
        // address adjustment needed when Component is not at the start of T.
        t.as_component = [](void* p) { return static_cast<Component*>(static_cast<T*>(p)); };
        t.from_component = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        // A class that does not declare one of these names finds Component's own.
        t.has_start = !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
        // The member pointer's type names the class that declares the function: if Door has its
        // own Update, &Door::Update is a void (Door::*)(), which differs from Component's, so the
        // flag is true. One declared by a class in between counts as well.
        t.has_update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        t.has_fixed_update = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    }
    Describe<T> d(t);
    T::describe(d);
    // Done after describe() has filled the lists, so that no way of adding an entry has to set the
    // owner itself.
    for (auto& f : t.fields) f.owner = &t;
    for (auto& o : t.operations) o.owner = &t;
    return t;
}

}  // namespace hd
