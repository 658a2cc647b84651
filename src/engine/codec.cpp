/*
 * Reads scene JSON into C++ values for the codecs that need no template, and resolves references
 * between objects. Plain values are parsed at once, while object and component references are
 * checked for form and then queued on the LoadContext, because their target may not exist yet.
 * run_deferred() does the lookups, so it has to run after the objects are in place and while the
 * fields waiting for a reference still stand at the same address. Bad input adds a line to the
 * context's errors and loading goes on with the next value.
 */
#include "codec.h"

#include "object.h"

namespace hd {

std::string json_type_name(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "an integer";
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        default: return "a value";
    }
}

void LoadContext::error(const std::string& json_path, const std::string& message) {
    errors.push_back(file + ": " + (json_path.empty() ? "/" : json_path) + ": " + message);
}

void LoadContext::run_deferred() {
    // Deferred work may defer more (a prefab's references); run until none is left.
    while (!deferred.empty()) {
        // The batch is taken out first because a callback may push to deferred, which would
        // invalidate an iteration over it. New work lands in the emptied list and runs in the next
        // round.
        auto batch = std::move(deferred);
        deferred.clear();
        for (auto& f : batch) f();
    }
}

// Splits at the last colon: "/Door:Lever" gives path "/Door" and type "Lever". With no colon the
// whole text is the path and the type is empty.
void split_reference(const std::string& ref, std::string& path, std::string& type) {
    auto colon = ref.rfind(':');
    if (colon == std::string::npos) {
        path = ref;
        type.clear();
        return;
    }
    path = ref.substr(0, colon);
    type = ref.substr(colon + 1);
}

// Takes a list of two or three numbers, with z as 0 for two, or an object whose keys are among x,
// y and z. Keys left out keep Vec3's default, and an unknown key refuses the whole value.
bool parse_vec3(const json& j, Vec3& out) {
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        for (auto& e : j)
            if (!e.is_number()) return false;
        out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
        return true;
    }
    if (j.is_object()) {
        Vec3 v;
        for (auto& [k, e] : j.items()) {
            if (!e.is_number()) return false;
            if (k == "x") v.x = e.get<float>();
            else if (k == "y") v.y = e.get<float>();
            else if (k == "z") v.z = e.get<float>();
            else return false;
        }
        out = v;
        return true;
    }
    return false;
}

static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parse_color(const json& j, Color& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (auto& e : j)
            if (!e.is_number()) return false;
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        float parts[4] = {1, 1, 1, 1};
        // Each pair of digits is one channel: "#ff8000" gives 255/255 = 1, 128/255 = about 0.502
        // and 0. Seven characters stop the loop after three pairs, so alpha stays 1.
        for (size_t n = 0; n * 2 + 1 < s.size(); ++n) {
            int hi = hex(s[1 + n * 2]), lo = hex(s[2 + n * 2]);
            if (hi < 0 || lo < 0) return false;
            parts[n] = float(hi * 16 + lo) / 255.f;
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    return false;
}

void load_record(void* self, const TypeInfo* type, const json& j, LoadContext& ctx, const std::string& jp) {
    if (!j.is_object()) {
        ctx.error(jp, "expected the fields of " + type->name + " as an object, found " + json_type_name(j));
        return;
    }
    // Walks the keys present in the JSON, so a field that is not mentioned keeps its value, and
    // one bad key does not stop the others.
    for (auto& [key, value] : j.items()) {
        const std::string fp = jp + "/" + key;
        const Field* f = type->field(key);
        if (!f) {
            ctx.error(fp, type->name + " has no field \"" + key + "\"");
            continue;
        }
        // Describe's state() and property() both clear scene_settable, and a property has no load
        // function at all.
        if (!f->scene_settable || !f->load) {
            ctx.error(fp, type->name + "." + key + " is not settable from a scene file");
            continue;
        }
        f->load(self, value, ctx, fp);
    }
}

void load_object_ref(Ref<Object>& v, const json& j, LoadContext& ctx, const std::string& jp) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) {
        ctx.error(jp, "expected an object path, found " + json_type_name(j));
        return;
    }
    std::string path, type;
    split_reference(j.get<std::string>(), path, type);
    // The deferred call writes through this address, so v must not move or die before
    // run_deferred(). The base is copied too, so the lookup uses the one in force now, whatever
    // ctx.base holds later.
    Ref<Object>* slot = &v;
    Object* base = ctx.base;
    std::string full = j.get<std::string>();
    ctx.defer([slot, path, base, full, jp, &ctx] {
        Object* o = ctx.find_object(path, base);
        if (!o) ctx.error(jp, "no object at \"" + full + "\"");
        else *slot = o;
    });
}

void load_component_ref(std::function<bool(Component*)> assign, const TypeInfo* want, const json& j, LoadContext& ctx,
                        const std::string& jp) {
    if (j.is_null()) return;
    if (!j.is_string()) {
        ctx.error(jp, "expected a component reference \"/Path:Type\", found " + json_type_name(j));
        return;
    }
    std::string full = j.get<std::string>(), path, type;
    split_reference(full, path, type);
    // A type named in the reference takes precedence over the field's own. Whether it suits the
    // field is left to assign, once the component is found.
    const TypeInfo* t = want;
    if (!type.empty()) {
        t = Registry::global().find(type);
        if (!t) {
            ctx.error(jp, "unknown type \"" + type + "\" in \"" + full + "\"");
            return;
        }
    }
    Object* base = ctx.base;
    ctx.defer([assign, t, want, path, base, full, jp, &ctx] {
        Object* o = ctx.find_object(path, base);
        if (!o) {
            ctx.error(jp, "no object at \"" + full + "\"");
            return;
        }
        // t is null when the reference names no type and the field's type is not registered. That
        // ends in the "no such component" error.
        Component* c = t ? o->get_component(t) : nullptr;
        if (!c) {
            ctx.error(jp, "\"" + full + "\" has no " + (t ? t->name : std::string("such")) + " component");
            return;
        }
        if (!assign(c))
            ctx.error(
                jp, "\"" + full + "\" is not a " + (want ? want->name : std::string("component of the field's type")));
    });
}

}  // namespace hd
