// `call TYPE.OPERATION [ARG]` and `call REF.OPERATION [ARG]`: an operation run as a scene
// binding would run it, with its argument checked against the operation's kind.
#include "driver.h"
#include "driver_compilers.h"
#include "driver_expect.h"
#include "engine/engine.h"
#include "engine/engine_call.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace hd {

namespace {

using K = Value::Kind;

// An operation and the address it is called on.
struct CallTarget {
    const Operation* op = nullptr;
    // Stays null for a static operation, which has no receiver.
    void* self = nullptr;
    std::string type;  // the receiver, as the log names it
};

// Finds an operation by name on an object: its own operations come first, then those of its live
// components in order. The first match wins, so with two components offering the same name the
// earlier one is called. Static operations are passed over because they would not act on this
// object.
CallTarget on_object(Object* o, const std::string& name, const std::string& what) {
    if (const TypeInfo* go = Registry::global().of<Object>())
        if (const Operation* op = go->operation(name); op && !op->is_static) return {op, o, "GameObject"};
    for (auto& c : o->components())
        if (c->alive() && c->type())
            if (const Operation* op = c->type()->operation(name); op && !op->is_static)
                return {op, Registry::self_of(c.get(), op->owner), c->type_name()};
    throw ScriptError(what + " has no operation \"" + name + "\" on its object or any of its components");
}

// Checks the value against the operation's kind and converts it where that is allowed. The given
// flag tells a missing argument from one that was written but evaluates to None.
Value call_argument(const Operation* op, const Value& v, bool given, const std::string& what) {
    auto wrong = [&](const char* wanted) {
        return ScriptError(what + " takes " + wanted + ", not " + (given ? describe_value(v) : "nothing"));
    };
    switch (op->arg) {
        case ArgKind::None:
            if (given) throw ScriptError(what + " takes no argument");
            return Value();
        case ArgKind::Bool:
            if (!given || v.kind != K::Bool) throw wrong("true or false");
            return v;
        case ArgKind::Int:
            if (!given || v.kind != K::Int) throw wrong("a whole number");
            return v;
        case ArgKind::Float:
            if (!given || (v.kind != K::Int && v.kind != K::Float)) throw wrong("a number");
            // A whole number is widened here, so 3 is passed as 3.0; the Int case does not accept
            // a float in return.
            return Value::of(v.as_number());
        case ArgKind::String:
            if (!given || v.kind != K::String) throw wrong("a \"string\"");
            return v;
        case ArgKind::Object:
            // A component REF stands for the object it sits on. An empty one falls through to the
            // next test and is refused, while None is let through as no object.
            if (given && v.kind == K::Component && v.component) return Value::of_object(v.component->object());
            if (!given || (v.kind != K::Object && v.kind != K::None)) throw wrong("an object REF");
            return v;
        case ArgKind::Component: {
            const TypeInfo* want = op->arg_type;
            std::string wanted = "a " + (want ? want->name : std::string("component")) + " REF";
            if (given && v.kind == K::None) return v;
            if (!given) throw wrong(wanted.c_str());
            // An object REF is accepted too, and stands for its component of the wanted type.
            Component* c = v.kind == K::Component            ? v.component.get()
                           : v.kind == K::Object && v.object ? v.object->get_component(want)
                                                             : nullptr;
            // Without an arg_type any component passes; otherwise the component's type must
            // satisfy is_a.
            if (!c || (want && (!c->type() || !c->type()->is_a(want)))) throw wrong(wanted.c_str());
            return Value::of_component(c);
        }
    }
    return Value();
}

// What a REF points at is known only when the line runs. This lets compile_call still catch a
// misspelled operation early, by asking whether any type at all has it.
bool any_type_has_operation(const std::string& name) {
    for (auto& t : Registry::global().types())
        for (auto& o : t->operations)
            if (o.name == name) return true;
    return false;
}

}  // namespace

Action compile_call(const ScriptLine& l) {
    arity(l, 1, 2, "call TYPE.OPERATION [ARG]");
    const Token& t = l.tokens[1];
    // Walks back to the last dot that Token::is accepts and stops just past it. For Foo.Bar that
    // gives dot 4, so the operation is Bar and the left part is Foo.
    size_t dot = t.text.size();
    while (dot > 0 && !t.is(dot - 1, '.')) --dot;
    // Zero means there is no dot, and the full size means nothing follows it.
    if (dot == 0 || dot == t.text.size()) throw ScriptError("the form is: call TYPE.OPERATION [ARG]");
    std::string op_name = t.text.substr(dot);
    Token left = t;
    left.text.resize(dot - 1);
    // Cut to the same length as text, so the two stay in step for parse_ref.
    left.literal.resize(dot - 1);
    std::optional<Operand> arg;
    if (l.tokens.size() > 2) arg = parse_operand(l.tokens[2]);
    // A leading slash marks a path and skips the type lookup; otherwise a registered type name
    // wins over a REF.
    const TypeInfo* type = left.text[0] != '/' ? Registry::global().find(left.text) : nullptr;
    std::optional<RefPath> ref;
    if (type) {
        const Operation* op = type->operation(op_name);
        if (!op) throw ScriptError(type->name + " has no operation \"" + op_name + "\"");
        // By type name alone only a static operation or a component's can be called, since an
        // instance is looked up only for components.
        if (!op->is_static && !type->is_component)
            throw ScriptError(type->name + "." + op_name + " needs an instance: call it on a /Path");
    } else {
        if (!looks_like_ref(left)) throw ScriptError("unknown type \"" + left.text + "\"");
        ref = parse_ref(left);
        if (!any_type_has_operation(op_name))
            throw ScriptError("no registered type has an operation \"" + op_name + "\"");
    }
    std::string what = t.text;
    return [type, ref, op_name, arg, what](Driver& d) {
        CallTarget target;
        if (type) {
            // Not null: the same lookup succeeded when the line was compiled.
            target.op = type->operation(op_name);
            target.type = type->name;
            if (!target.op->is_static) {
                d.ensure_started();
                Component* c = d.engine().find_component(type);
                if (!c) throw ScriptError("no live " + type->name + " to call " + op_name + " on");
                // The operation's owner need not be the component's own type, so self_of gives the
                // address that matches the owner.
                target.self = Registry::self_of(c, target.op->owner);
            }
        } else {
            if (ref_needs_scene(*ref)) d.ensure_started();
            Place p = resolve_ref(*ref);
            if (p.value.kind == K::Component) {
                Component* c = p.value.component.get();
                const Operation* op = c->type() ? c->type()->operation(op_name) : nullptr;
                // The component named by the REF is tried first; if it lacks the operation, the
                // search widens to its object and the components beside it.
                target = op && !op->is_static ? CallTarget{op, Registry::self_of(c, op->owner), c->type_name()}
                                              : on_object(c->object(), op_name, p.what);
            } else if (p.value.kind == K::Object) {
                target = on_object(p.value.object.get(), op_name, p.what);
            } else {
                throw ScriptError("cannot call " + op_name + " on " + p.what + ": " +
                                  (p.missing.empty() ? describe_value(p.value) : p.missing));
            }
        }
        Value v = arg ? value_now(*arg, d) : Value();
        // Checked only now because a REF's operation, and so its argument kind, is not known
        // earlier. A wrong argument therefore stops the script at this step, after the lines
        // before it have run.
        Value argument = call_argument(target.op, v, arg.has_value(), what);
        call_operation(target.type, *target.op, target.self, argument);
    };
}

}  // namespace hd
