/*
 * Turns an animation event into a single operation call. fire_animation_event looks for the
 * receiver first, because the operation found there decides which argument is needed.
 * event_argument then checks what the event carries against that operation and builds the Value,
 * going through event_object when a target has to be looked up. A missing receiver or an unfit
 * argument is logged and gives false, and nothing is called.
 */
#include "event_dispatch.h"

#include "animation_clip.h"
#include "engine/engine.h"
#include "engine/engine_call.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace hd {

namespace {

// "/Path" in the scene, or a child path of the player's object ("" or "." for the object).
Object* event_object(Object* o, const std::string& path) {
    if (!path.empty() && path[0] == '/') return Engine::get().find(path);
    Transform* t = o->transform()->find(path);
    return t ? t->object() : nullptr;
}

// The argument the operation takes, from what the event carries.
bool event_argument(Object* o, const AnimationEvent& e, const Operation& op, Value& out, std::string& why) {
    const bool is_string = e.arg.kind == Value::Kind::String;
    switch (op.arg) {
        case ArgKind::None: return true;
        case ArgKind::Bool:
        case ArgKind::Int:
        case ArgKind::Float:
            // has_object is tested, not whether the path is empty, because an empty path is a
            // valid one that names the player's own object.
            if (is_string || e.has_object) {
                why = std::string("takes ") +
                      (op.arg == ArgKind::Bool  ? "a boolean"
                       : op.arg == ArgKind::Int ? "an integer"
                                                : "a number") +
                      ", the event gives " + (e.has_object ? "an object" : "a string");
                return false;
            }
            // Passed on without conversion, so an event with no argument hands over an empty Value
            // here.
            out = e.arg;
            return true;
        case ArgKind::String:
            if (!is_string && !e.arg.is_none()) {
                why = "takes a string, not the event's " + std::string(kind_name(e.arg.kind));
                return false;
            }
            // An event without an argument calls a string operation with "", while a number or
            // boolean is refused above instead of being turned into text.
            out = is_string ? e.arg : Value::of(std::string());
            return true;
        case ArgKind::Object:
        case ArgKind::Component: {
            if (!e.has_object) {
                why = "takes an object: give the event an \"object\" path";
                return false;
            }
            Object* target = event_object(o, e.object);
            if (!target) {
                why = "no object at \"" + e.object + "\"";
                return false;
            }
            if (op.arg == ArgKind::Object) {
                out = Value::of_object(target);
                return true;
            }
            // The path leads to an object, and the component is then picked by the type the
            // operation declares. "Lamp" can therefore serve operations that want different
            // components of the same child.
            Component* c = target->get_component(op.arg_type);
            if (!c) {
                why =
                    "\"" + e.object + "\" has no " + (op.arg_type ? op.arg_type->name : std::string("such component"));
                return false;
            }
            out = Value::of_component(c);
            return true;
        }
    }
    return false;
}

}  // namespace

bool fire_animation_event(Object* o, const AnimationEvent& e, const std::string& where) {
    const Operation* op = nullptr;
    void* self = nullptr;
    std::string owner;
    for (auto& c : o->components()) {
        // Dead components and those without type information are passed over, so a later component
        // with the operation can still receive the event.
        if (!c->alive() || !c->type()) continue;
        const Operation* found = c->type()->operation(e.op);
        // A static operation has no instance to act on, so a match of that kind does not end the
        // search.
        if (found && !found->is_static) {
            op = found;
            // The operation may be declared by a base type, so the pointer is adjusted to the
            // declaring type before it is stored as void*; call_operation cannot recover the right
            // address later.
            self = Registry::self_of(c.get(), found->owner);
            owner = c->type_name();
            break;
        }
    }
    // Reached when no component matched, so a component's operation hides one of the same name on
    // the object itself.
    if (!op)
        if (const TypeInfo* ot = Registry::global().of<Object>())
            if (const Operation* found = ot->operation(e.op); found && !found->is_static) {
                op = found;
                self = o;
                owner = "GameObject";
            }
    if (!op) {
        Log::error(where + ": animation event \"" + e.op + "\" has no receiver on " + o->path());
        return false;
    }
    Value arg;
    std::string why;
    // The receiver is settled by now: if its argument does not fit, later components with an
    // operation of the same name are not tried.
    if (!event_argument(o, e, *op, arg, why)) {
        Log::error(where + ": animation event " + owner + "." + e.op + " " + why);
        return false;
    }
    return call_operation(owner, *op, self, arg);
}

}  // namespace hd
