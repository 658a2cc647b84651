/*
 * Reads references such as /Canvas/Play.position.x or Time.timeScale and follows them to a value
 * in the running engine. parse_ref splits the text into a root and steps and refuses names that
 * nothing could have; resolve_ref finds the root and then applies `step` for each step. Every step
 * turns one Place into the next. The setter of a vector part or list entry wraps its parent's
 * setter, so a write travels back and stores the whole. A null on the way is carried to the end
 * with its reason in `missing`.
 */
#include "driver_refs.h"

#include <cctype>
#include <set>

#include "driver_globals.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/transform.h"
#include "engine/ui/ui_system.h"

namespace hd {

namespace {

using K = Value::Kind;

// These names are answered by object_member itself. One added there must be listed here too, or
// parsing refuses it unless some registered type happens to have the same name.
const std::set<std::string> kObjectBuiltins = {"active", "activeInHierarchy", "position", "rotation",
                                               "scale",  "screenCentre"};
const std::set<std::string> kParts = {"x", "y", "z", "r", "g", "b", "a"};

bool numeric(const Value& v) { return v.kind == K::Int || v.kind == K::Float; }

std::string names_of(const std::map<std::string, GlobalField>& m) {
    std::string out;
    for (auto& [n, _] : m) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Every name a member step could mean somewhere: built-ins, parts, fields, types.
bool known_anywhere(const std::string& name) {
    // What kind of value a step will meet is known only on resolving, so a name passes here if
    // anything at all has it. A real field on the wrong object therefore parses, and fails later
    // in `step`.
    if (kObjectBuiltins.count(name) || kParts.count(name)) return true;
    for (auto& t : Registry::global().types()) {
        if (t->name == name) return true;
        for (auto& f : t->fields)
            if (f.name == name) return true;
        for (auto& f : t->static_fields)
            if (f.name == name) return true;
    }
    return false;
}

bool ident(const std::string& s) {
    // The casts matter because the ctype functions are undefined for negative char values, which
    // bytes outside ASCII can have.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Builds the error and leaves the throw to the caller. r.text must already be set, since the
// message ends with the whole REF.
ScriptError bad(const RefPath& r, const std::string& why) { return ScriptError(why + " in " + r.text); }

void check(const RefPath& r) {
    // `first` is the first step that the root has not already accounted for. Time.timeScale uses
    // up step 0, so the broad check starts at step 1; a path or a live component starts at step 0.
    size_t first = 0;
    if (r.root == RefPath::Root::Global) {
        auto& fields = driver_globals().at(r.head);
        // resolve_ref reads steps[0] of a global and calls at() with its name without testing
        // either, so this check is what keeps that lookup from failing.
        if (r.steps.empty() || r.steps[0].index || !fields.count(r.steps[0].name))
            throw bad(r, r.head + " has the fields " + names_of(fields) + ";");
        first = 1;
    } else if (r.root == RefPath::Root::Type) {
        const TypeInfo* t = Registry::global().find(r.head);
        // resolve_ref also uses the type it finds without a null test, relying on this refusal.
        if (!t) throw bad(r, "unknown type \"" + r.head + "\"");
        bool is_static = !r.steps.empty() && !r.steps[0].index && t->static_field(r.steps[0].name);
        if (!t->is_component && !is_static)
            throw bad(r, r.head + " is not a component type, so only its static fields can be read;");
        first = is_static ? 1 : 0;
    }
    // Index steps are passed over: whether there is a list, and how long it is, shows only on
    // resolving.
    for (size_t k = first; k < r.steps.size(); ++k)
        if (!r.steps[k].index && !known_anywhere(r.steps[k].name))
            throw bad(r, "no registered type has a field \"" + r.steps[k].name + "\"");
}

// The setter keeps raw pointers to the owner and the field, so the Place is valid only while that
// owner lives. Resolve the REF again instead of storing a Place. A field without a setter leaves
// `set` empty, which means read-only.
Place field_place(void* self, const Field* f, std::string what) {
    Place p;
    p.value = f->get(self);
    if (f->set) p.set = [self, f](const Value& v) { return f->set(self, v); };
    p.what = std::move(what);
    return p;
}

std::string component_names(Object* o) {
    std::string out;
    for (auto& c : o->components())
        if (c->alive()) out += (out.empty() ? "" : ", ") + c->type_name();
    return out;
}

// The first match wins, in this order: built-in names, fields of the Object type, fields of live
// components in list order, then component type names. Reordering these blocks changes what
// existing scripts refer to when a name occurs twice.
Place object_member(Object* o, const std::string& name, const std::string& what) {
    Place p;
    p.what = what;
    Transform* t = o->transform();
    if (name == "active") {
        p.value = Value::of(o->active_self());
        p.set = [o](const Value& v) {
            if (v.kind != K::Bool) return false;
            o->set_active(v.b);
            return true;
        };
        return p;
    }
    if (name == "activeInHierarchy") {
        p.value = Value::of(o->active_in_hierarchy());
        return p;
    }
    // Where a UI element's centre lies on the screen, in pixels from the bottom left.
    if (name == "screenCentre") {
        p.value = Value::of(Engine::get().ui().centre_of(o));
        return p;
    }
    // `vec` captures by reference because it is used only within this call. The setter it makes
    // outlives the call, so it holds its own copy of `write`, which in turn holds the Transform
    // pointer.
    auto vec = [&](Vec3 now, std::function<void(Vec3)> write) {
        p.value = Value::of(now);
        p.set = [write](const Value& v) {
            if (v.kind != K::Vec3 && v.kind != K::Vec2) return false;
            write(v.v);
            return true;
        };
        return p;
    };
    if (name == "position") return vec(t->position(), [t](Vec3 v) { t->set_position(v); });
    if (name == "rotation") return vec(t->euler(), [t](Vec3 v) { t->set_euler(v); });
    if (name == "scale") return vec(t->local_scale(), [t](Vec3 v) { t->set_local_scale(v); });
    if (const TypeInfo* go = Registry::global().of<Object>())
        if (const Field* f = go->field(name)) return field_place(o, f, what);
    // A field reads through a void pointer, so self_of has to supply the address that suits the
    // type owning the field.
    for (auto& c : o->components())
        if (c->alive() && c->type())
            if (const Field* f = c->type()->field(name))
                return field_place(Registry::self_of(c.get(), f->owner), f, what);
    for (auto& c : o->components())
        if (c->alive() && c->type_name() == name) {
            // The component itself becomes the value, so further steps can go into it. It has no
            // setter: a component cannot be replaced through a REF.
            p.value = Value::of_component(c.get());
            return p;
        }
    throw ScriptError(what + ": " + o->path() + " has no field \"" + name +
                      "\" (its components: " + component_names(o) + ")");
}

Place component_member(Component* c, const std::string& name, const std::string& what) {
    // The component's own fields come before the object's names. A field called `active` hides the
    // built-in one when reached through the component, while through the object the built-in wins.
    if (c->type())
        if (const Field* f = c->type()->field(name)) return field_place(Registry::self_of(c, f->owner), f, what);
    return object_member(c->object(), name, what);
}

Place part(const Place& cur, const std::string& name, const std::string& what) {
    const Value& v = cur.value;
    int axis = -1;
    if (v.kind == K::Vec3 || v.kind == K::Vec2) {
        // A Vec2 has no z, so asking for it leaves -1 and ends in the error below.
        axis = name == "x" ? 0 : name == "y" ? 1 : (name == "z" && v.kind == K::Vec3) ? 2 : -1;
    } else if (v.kind == K::Color) {
        axis = name == "r" ? 0 : name == "g" ? 1 : name == "b" ? 2 : name == "a" ? 3 : -1;
    }
    if (axis < 0) throw ScriptError(cur.what + " is a " + kind_name(v.kind) + "; it has no ." + name);
    // Returns a reference into whichever Value it is given, so the same lambda serves for reading
    // here and for changing the setter's private copy.
    auto slot = [axis](Value& w) -> float& {
        if (w.kind == K::Color) return axis == 0 ? w.c.r : axis == 1 ? w.c.g : axis == 2 ? w.c.b : w.c.a;
        return axis == 0 ? w.v.x : axis == 1 ? w.v.y : w.v.z;
    };
    Place p;
    p.what = what;
    Value whole = v;
    p.value = Value::of(double(slot(whole)));
    // Writing 9 to .y of (1, 2, 3) changes the copy to (1, 9, 3) and hands it to the parent's
    // setter. The other parts are those read on resolving, so a Place kept for later would write
    // old numbers back. Without a parent setter the part is read-only too.
    if (cur.set)
        p.set = [whole, slot, parent = cur.set](const Value& x) mutable {
            if (!numeric(x)) return false;
            slot(whole) = float(x.as_number());
            return parent(whole);
        };
    return p;
}

Place step(const Place& cur, const RefStep& s, const std::string& what) {
    const Value& v = cur.value;
    // Tested before the kind of step, so indexing a null is no error either. The earliest reason
    // is kept: if /A.b is null, /A.b.c.d reports "/A.b is null" and not something about c.
    if (v.kind == K::None) {
        Place p;
        p.what = what;
        p.missing = cur.missing.empty() ? cur.what + " is null" : cur.missing;
        return p;
    }
    if (s.index) {
        if (v.kind != K::List) throw ScriptError(cur.what + " is a " + kind_name(v.kind) + ", not a list");
        // parse_ref accepts digits alone, so the index cannot be negative and only the upper end
        // needs a test. A list of 2 entries refuses [2].
        if (s.at >= int(v.list.size()))
            throw ScriptError(cur.what + " has " + std::to_string(v.list.size()) + " entries; [" +
                              std::to_string(s.at) + "] is past its end");
        Place p;
        p.what = what;
        p.value = v.list[size_t(s.at)];
        // An entry is written through its list: the list's own checks hold for it.
        if (cur.set)
            p.set = [list = v, at = size_t(s.at), parent = cur.set](const Value& x) mutable {
                // The setter changes its own copy of the list and passes the whole list up, so the
                // other entries are written back as they were on resolving.
                list.list[at] = x;
                return parent(list);
            };
        return p;
    }
    switch (v.kind) {
        case K::Object: return object_member(v.object.get(), s.name, what);
        case K::Component: return component_member(v.component.get(), s.name, what);
        case K::Record: {
            // A record may come without a type; it then has no fields to offer, and the message
            // calls it "record".
            const Field* f = v.record_type ? v.record_type->field(s.name) : nullptr;
            if (!f)
                throw ScriptError(cur.what + " (" + (v.record_type ? v.record_type->name : "record") +
                                  ") has no field \"" + s.name + "\"");
            return field_place(v.record, f, what);
        }
        // Numbers, strings and lists arrive here as well, and `part` refuses them with the name of
        // their kind.
        default: return part(cur, s.name, what);
    }
}

Object* find_root(Scene* s, const std::string& name) {
    if (!s) return nullptr;
    for (Object* r : s->roots)
        if (r->name == name && !r->destroy_pending()) return r;
    return nullptr;
}

Object* find_object(const std::vector<std::string>& segments) {
    Engine& e = Engine::get();
    auto join = [&](size_t from) {
        std::string out;
        for (size_t i = from; i < segments.size(); ++i) out += (i > from ? "/" : "") + segments[i];
        return out;
    };
    // The first segment may be a scene name. With the active scene Main, /Main/Canvas/Play looks
    // for the root Canvas there and then for its child Play. If that fails, the whole path is
    // still tried as an ordinary one, so an object that shares the scene's name can be found.
    if (segments.size() >= 2) {
        Scene* s = segments[0] == e.scenes().active_name() ? e.scenes().active()
                   : segments[0] == "DontDestroyOnLoad"    ? e.persistent_scene()
                                                           : nullptr;
        if (Object* root = find_root(s, segments[1])) {
            if (segments.size() == 2) return root;
            if (Transform* t = root->transform()->find(join(2))) return t->object();
        }
    }
    return e.find("/" + join(0));
}

}  // namespace

bool looks_like_ref(const Token& t) {
    if (t.quoted || t.text.empty()) return false;
    if (t.text[0] == '/') return true;
    size_t end = 0;
    while (end < t.text.size() && !t.is(end, '.') && !t.is(end, '[')) ++end;
    std::string head = t.text.substr(0, end);
    if (!ident(head)) return false;
    // A word with a "." or "[" passes on its form alone, so a misspelt type reaches parse_ref and
    // gets a precise error. A bare word has to be a known type or global owner.
    return end < t.text.size() || Registry::global().find(head) || driver_globals().count(head);
}

RefPath parse_ref(const Token& t) {
    RefPath r;
    r.text = t.text;
    const std::string& s = t.text;
    size_t i = 0;
    // Takes the text up to the next "." or "[" and moves `i` there. The result may be empty, which
    // the callers have to refuse.
    auto word = [&] {
        size_t b = i;
        while (i < s.size() && !t.is(i, '.') && !t.is(i, '[')) ++i;
        return s.substr(b, i - b);
    };
    if (!s.empty() && s[0] == '/') {
        r.root = RefPath::Root::Path;
        ++i;
        std::string path = word();
        size_t b = 0;
        // /A/B gives the segments A and B. A doubled or trailing slash gives an empty segment and
        // is refused, and so is a lone "/".
        while (true) {
            size_t slash = path.find('/', b);
            std::string seg = path.substr(b, slash == std::string::npos ? std::string::npos : slash - b);
            if (seg.empty()) throw bad(r, "an empty object name");
            r.segments.push_back(seg);
            if (slash == std::string::npos) break;
            b = slash + 1;
        }
    } else {
        r.head = word();
        if (!ident(r.head)) throw bad(r, "\"" + r.head + "\" is not a type name");
        // A global owner takes precedence over a registered type of the same name.
        r.root = driver_globals().count(r.head) ? RefPath::Root::Global : RefPath::Root::Type;
    }
    while (i < s.size()) {
        RefStep st;
        if (t.is(i, '.')) {
            ++i;
            st.name = word();
            if (st.name.empty()) throw bad(r, "a \".\" without a name after it");
        } else if (t.is(i, '[')) {
            size_t close = s.find(']', i);
            std::string digits = close == std::string::npos ? "" : s.substr(i + 1, close - i - 1);
            // Nine digits at most keep the number within a 32-bit int, so stoi cannot overflow. A
            // missing "]" leaves `digits` empty and throws here, before `close` is used to move
            // on.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
                throw bad(r, "an index is a whole number in [ ]");
            st.index = true;
            st.at = std::stoi(digits);
            i = close + 1;
        } else {
            throw bad(r, "unexpected \"" + s.substr(i, 1) + "\"");
        }
        r.steps.push_back(std::move(st));
    }
    // Comes last because it needs the root and the complete list of steps.
    check(r);
    return r;
}

bool ref_needs_scene(const RefPath& r) {
    if (r.root == RefPath::Root::Global) return false;
    if (r.root == RefPath::Root::Path || r.steps.empty() || r.steps[0].index) return true;
    const TypeInfo* t = Registry::global().find(r.head);
    // A static field can be read without any live object. An unregistered type counts as needing a
    // scene.
    return !(t && t->static_field(r.steps[0].name));
}

Place resolve_ref(const RefPath& r) {
    Place cur;
    size_t first = 0;
    std::string what;
    if (r.root == RefPath::Root::Global) {
        auto& g = driver_globals().at(r.head).at(r.steps[0].name);
        cur.value = g.get();
        cur.set = g.set;
        cur.what = r.head + "." + r.steps[0].name;
        first = 1;
    } else if (r.root == RefPath::Root::Type) {
        const TypeInfo* t = Registry::global().find(r.head);
        const StaticField* sf = !r.steps.empty() && !r.steps[0].index ? t->static_field(r.steps[0].name) : nullptr;
        if (sf) {
            cur.value = sf->get();
            cur.set = sf->set;
            cur.what = r.head + "." + sf->name;
            first = 1;
        } else {
            // A type name stands for a live component of that type. Finding none is no error here:
            // the null and its reason pass through the remaining steps.
            Component* c = Engine::get().find_component(t);
            cur.value = Value::of_component(c);
            cur.what = r.head;
            if (!c) cur.missing = "no live " + r.head;
        }
    } else {
        std::string path;
        for (auto& seg : r.segments) path += "/" + seg;
        Object* o = find_object(r.segments);
        cur.value = Value::of_object(o);
        cur.what = path;
        if (!o) cur.missing = "no object " + path;
    }
    what = cur.what;
    for (size_t k = first; k < r.steps.size(); ++k) {
        const RefStep& s = r.steps[k];
        // `what` already includes the current step while cur.what still ends before it, so `step`
        // can name both the value it came from and the place it was heading for.
        what += s.index ? "[" + std::to_string(s.at) + "]" : "." + s.name;
        cur = step(cur, s, what);
    }
    return cur;
}

}  // namespace hd
