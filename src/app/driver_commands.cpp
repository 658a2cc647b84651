// The driver's commands: each compiler checks its line and returns the action that plays it.
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "driver.h"
#include "driver_dump.h"
#include "driver_expect.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "platform/device.h"

namespace hd {

namespace {

using K = Value::Kind;
using Words = std::vector<Token>;

void arity(const ScriptLine& l, size_t min, size_t max, const char* form) {
    size_t n = l.tokens.size() - 1;
    if (n < min || n > max) throw ScriptError(std::string("the form is: ") + form);
}

double number(const Token& t, const char* what) {
    char* end = nullptr;
    double d = std::strtod(t.text.c_str(), &end);
    if (t.quoted || t.text.empty() || end != t.text.c_str() + t.text.size() || !std::isfinite(d))
        throw ScriptError("\"" + t.text + "\" is not " + what);
    return d;
}

long long whole(const Token& t, const char* what) {
    double d = number(t, what);
    if (d != std::floor(d) || d < 0 || t.text.find_first_of(".eE") != std::string::npos)
        throw ScriptError("\"" + t.text + "\" is not " + what);
    return (long long)d;
}

long long frames_for(double seconds) { return (long long)std::ceil(seconds / Driver::kFrameSeconds - 1e-6); }

Action start(const ScriptLine& l) {
    arity(l, 0, 1, "start [SCENE]");
    std::string scene = l.tokens.size() > 1 ? l.tokens[1].text : "";
    return [scene](Driver& d) { d.start(scene.empty() ? d.default_scene() : scene); };
}

Action wait(const ScriptLine& l) {
    arity(l, 1, 1, "wait SECONDS");
    double s = number(l.tokens[1], "a number of seconds");
    if (s < 0) throw ScriptError("wait cannot go back in time");
    long long n = frames_for(s);
    return [n](Driver& d) { d.ensure_started(); d.step_frames(n); };
}

Action frames(const ScriptLine& l) {
    arity(l, 1, 1, "frames N");
    long long n = whole(l.tokens[1], "a whole number of frames");
    return [n](Driver& d) { d.ensure_started(); d.step_frames(n); };
}

Action expect(const ScriptLine& l) {
    Expectation e = parse_expectation(l.tokens, 1, l.tokens.size());
    return [e](Driver& d) {
        if (expectation_needs_scene(e)) d.ensure_started();
        Outcome o = check_expectation(e, d.events_file());
        if (!o.holds) throw ExpectationFailed{o.expected, o.actual};
        d.expectation_held();
    };
}

Action until(const ScriptLine& l) {
    const Words& w = l.tokens;
    size_t end = w.size();
    double within = 30;
    if (w.size() >= 4 && !w[w.size() - 2].quoted && w[w.size() - 2].text == "within") {
        within = number(w.back(), "a number of seconds");
        if (within < 0) throw ScriptError("within takes a number of seconds of 0 or more");
        end -= 2;
    }
    Expectation e = parse_expectation(w, 1, end);
    long long limit = frames_for(within);
    return [e, limit, within](Driver& d) {
        d.ensure_started();
        for (long long n = 0;; ++n) {
            Outcome o = check_expectation(e, d.events_file());
            if (o.holds) { d.expectation_held(); return; }
            if (n >= limit) {
                char secs[32];
                std::snprintf(secs, sizeof secs, "%g", within);
                throw ExpectationFailed{o.expected + " within " + secs + " s", o.actual};
            }
            d.step_frames(1);
        }
    };
}

// The value a `set` writes or a `call` passes, read when the line runs.
Value value_now(const Operand& o, Driver& d) {
    if (o.ref && ref_needs_scene(*o.ref)) d.ensure_started();
    return operand_value(o);
}

Action set_pref(const ScriptLine& l) {
    arity(l, 3, 3, "set prefs KEY VALUE");
    std::string key = l.tokens[2].text;
    const Token& v = l.tokens[3];
    auto lit = parse_literal(v);
    bool ok = lit && (lit->kind == K::Int || lit->kind == K::String ||
                      (lit->kind == K::Float && v.text.find('.') != std::string::npos));
    if (!ok) throw ScriptError("a preference is an int (3), a float with a point (0.5) or a \"string\"");
    Value val = *lit;
    return [key, val](Driver& d) {
        Prefs& p = d.engine().prefs();
        if (val.kind == K::Int) p.SetInt(key, int(val.i));
        else if (val.kind == K::Float) p.SetFloat(key, float(val.f));
        else p.SetString(key, val.s);
    };
}

Action set(const ScriptLine& l) {
    if (l.tokens.size() > 1 && !l.tokens[1].quoted && l.tokens[1].text == "prefs") return set_pref(l);
    arity(l, 2, 2, "set REF VALUE  or  set prefs KEY VALUE");
    if (!looks_like_ref(l.tokens[1])) throw ScriptError("\"" + l.tokens[1].text + "\" is not a REF");
    RefPath ref = parse_ref(l.tokens[1]);
    Operand value = parse_operand(l.tokens[2]);
    return [ref, value](Driver& d) {
        if (ref_needs_scene(ref)) d.ensure_started();
        Value v = value_now(value, d);
        Place p = resolve_ref(ref);
        if (!p.missing.empty()) throw ScriptError("cannot set " + p.what + ": " + p.missing);
        if (!p.set) throw ScriptError(p.what + " cannot be written");
        if (!p.set(v))
            throw ScriptError("cannot set " + p.what + " (" + describe_value(p.value) + ") to " + describe_value(v));
    };
}

// An operation and the address it is called on.
struct CallTarget {
    const Operation* op = nullptr;
    void* self = nullptr;
};

CallTarget on_object(Object* o, const std::string& name, const std::string& what) {
    if (const TypeInfo* go = Registry::global().of<Object>())
        if (const Operation* op = go->operation(name); op && !op->is_static) return {op, o};
    for (auto& c : o->components())
        if (c->alive() && c->type())
            if (const Operation* op = c->type()->operation(name); op && !op->is_static)
                return {op, Registry::self_of(c.get(), op->owner)};
    throw ScriptError(what + " has no operation \"" + name + "\" on its object or any of its components");
}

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
            return Value::of(v.as_number());
        case ArgKind::String:
            if (!given || v.kind != K::String) throw wrong("a \"string\"");
            return v;
        case ArgKind::Object:
            if (given && v.kind == K::Component && v.component) return Value::of_object(v.component->object());
            if (!given || (v.kind != K::Object && v.kind != K::None)) throw wrong("an object REF");
            return v;
        case ArgKind::Component: {
            const TypeInfo* want = op->arg_type;
            std::string wanted = "a " + (want ? want->name : std::string("component")) + " REF";
            if (given && v.kind == K::None) return v;
            if (!given) throw wrong(wanted.c_str());
            Component* c = v.kind == K::Component ? v.component.get()
                         : v.kind == K::Object && v.object ? v.object->GetComponent(want) : nullptr;
            if (!c || (want && (!c->type() || !c->type()->is_a(want)))) throw wrong(wanted.c_str());
            return Value::of_component(c);
        }
    }
    return Value();
}

bool any_type_has_operation(const std::string& name) {
    for (auto& t : Registry::global().types())
        for (auto& o : t->operations)
            if (o.name == name) return true;
    return false;
}

Action call(const ScriptLine& l) {
    arity(l, 1, 2, "call TYPE.OPERATION [ARG]");
    const Token& t = l.tokens[1];
    size_t dot = t.text.size();
    while (dot > 0 && !t.is(dot - 1, '.')) --dot;
    if (dot == 0 || dot == t.text.size()) throw ScriptError("the form is: call TYPE.OPERATION [ARG]");
    std::string op_name = t.text.substr(dot);
    Token left = t;
    left.text.resize(dot - 1);
    left.literal.resize(dot - 1);
    std::optional<Operand> arg;
    if (l.tokens.size() > 2) arg = parse_operand(l.tokens[2]);
    const TypeInfo* type = left.text[0] != '/' ? Registry::global().find(left.text) : nullptr;
    std::optional<RefPath> ref;
    if (type) {
        const Operation* op = type->operation(op_name);
        if (!op) throw ScriptError(type->name + " has no operation \"" + op_name + "\"");
        if (!op->is_static && !type->is_component)
            throw ScriptError(type->name + "." + op_name + " needs an instance: call it on a /Path");
    } else {
        if (!looks_like_ref(left)) throw ScriptError("unknown type \"" + left.text + "\"");
        ref = parse_ref(left);
        if (!any_type_has_operation(op_name)) throw ScriptError("no registered type has an operation \"" + op_name + "\"");
    }
    std::string what = t.text;
    return [type, ref, op_name, arg, what](Driver& d) {
        CallTarget target;
        if (type) {
            target.op = type->operation(op_name);
            if (!target.op->is_static) {
                d.ensure_started();
                Component* c = d.engine().find_component(type);
                if (!c) throw ScriptError("no live " + type->name + " to call " + op_name + " on");
                target.self = Registry::self_of(c, target.op->owner);
            }
        } else {
            if (ref_needs_scene(*ref)) d.ensure_started();
            Place p = resolve_ref(*ref);
            if (p.value.kind == K::Component) {
                Component* c = p.value.component.get();
                const Operation* op = c->type() ? c->type()->operation(op_name) : nullptr;
                target = op && !op->is_static ? CallTarget{op, Registry::self_of(c, op->owner)}
                                              : on_object(c->object(), op_name, p.what);
            } else if (p.value.kind == K::Object) {
                target = on_object(p.value.object.get(), op_name, p.what);
            } else {
                throw ScriptError("cannot call " + op_name + " on " + p.what + ": " +
                                  (p.missing.empty() ? describe_value(p.value) : p.missing));
            }
        }
        Value v = arg ? value_now(*arg, d) : Value();
        target.op->call(target.self, call_argument(target.op, v, arg.has_value(), what));
    };
}

Action reachability(const ScriptLine& l, Reachability r) {
    arity(l, 0, 0, l.tokens[0].text == "online" ? "online" : "offline");
    return [r](Driver&) { device().force_reachability(r); };
}

Action focus(const ScriptLine& l) {
    arity(l, 1, 1, "focus lost | focus gained");
    const std::string& w = l.tokens[1].text;
    if (w != "lost" && w != "gained") throw ScriptError("the form is: focus lost | focus gained");
    bool gained = w == "gained";
    return [gained](Driver&) { device().set_focus(gained); };
}

Action clock(const ScriptLine& l) {
    arity(l, 1, 1, "clock +HOURS | -HOURS");
    double h = number(l.tokens[1], "a number of hours such as +24 or -1.5");
    return [h](Driver&) { device().move_clock(h); };
}

Action screen(const ScriptLine& l) {
    arity(l, 2, 2, "screen WIDTH HEIGHT");
    long long w = whole(l.tokens[1], "a width in pixels"), h = whole(l.tokens[2], "a height in pixels");
    if (w <= 0 || h <= 0 || w > 100000 || h > 100000) throw ScriptError("a screen is between 1 and 100000 pixels each way");
    return [w, h](Driver&) { device().set_screen_size(int(w), int(h)); };
}

Action print(const ScriptLine& l) {
    arity(l, 1, 1, "print REF");
    const Token& t = l.tokens[1];
    if (t.quoted) return [text = t.text](Driver& d) { d.out() << text << "\n"; };
    if (!looks_like_ref(t)) throw ScriptError("\"" + t.text + "\" is not a REF");
    RefPath ref = parse_ref(t);
    return [ref](Driver& d) {
        if (ref_needs_scene(ref)) d.ensure_started();
        Place p = resolve_ref(ref);
        d.out() << ref.text << " = " << describe_value(p.value);
        if (!p.missing.empty()) d.out() << " (" << p.missing << ")";
        d.out() << "\n";
    };
}

Action dump(const ScriptLine& l) {
    arity(l, 1, 1, "dump prefs|events|log|objects");
    const std::string what = l.tokens[1].text;
    if (what == "prefs") return [](Driver& d) { dump_prefs(d.out(), d.engine().prefs()); };
    if (what == "events") return [](Driver& d) { dump_events(d.out(), d.events_file()); };
    if (what == "log") return [](Driver& d) { dump_log(d.out()); };
    if (what == "objects") return [](Driver& d) { d.ensure_started(); dump_objects(d.out(), d.engine()); };
    throw ScriptError("the form is: dump prefs|events|log|objects");
}

// Commands that need the UI and input model; they are refused until it exists.
CommandCompiler not_available_yet(const std::string& name) {
    return [name](const ScriptLine&) -> Action {
        throw ScriptError(name + " is not available yet: it comes with the UI and input model");
    };
}

}  // namespace

const std::unordered_map<std::string, CommandCompiler>& driver_commands() {
    static const std::unordered_map<std::string, CommandCompiler> table = [] {
        std::unordered_map<std::string, CommandCompiler> t;
        t["start"] = start;
        t["wait"] = wait;
        t["frames"] = frames;
        t["until"] = until;
        t["expect"] = expect;
        t["set"] = set;
        t["call"] = call;
        t["online"] = [](const ScriptLine& l) { return reachability(l, Reachability::ViaLocalAreaNetwork); };
        t["offline"] = [](const ScriptLine& l) { return reachability(l, Reachability::NotReachable); };
        t["focus"] = focus;
        t["clock"] = clock;
        t["screen"] = screen;
        t["print"] = print;
        t["dump"] = dump;
        for (const char* name : {"tap", "axis", "key"}) t[name] = not_available_yet(name);
        return t;
    }();
    return table;
}

}  // namespace hd
