/*
 * Turns scene and prefab JSON into live objects in two stages. First parse_scene_text parses the
 * text and an Expander replaces prefab entries by their merged content, which leaves a SceneFile
 * of plain entries and a list of errors. Then instantiate_scene or instantiate_prefab walks those
 * entries with build, runs the deferred work and activates the new roots. A bad entry is reported
 * and left out while the rest goes on loading. The two "__" keys carry from the first stage to the
 * second where a prefab's content came from.
 */
#include "scene_loader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "assets.h"
#include "codec.h"
#include "engine.h"
#include "json_text.h"
#include "object.h"
#include "registry.h"
#include "scene.h"
#include "scene_manager.h"

namespace hd {

namespace {

using json = nlohmann::json;

// A scene's own entries are at depth 0, so sixteen prefabs may nest and the seventeenth is
// refused.
constexpr int kMaxPrefabDepth = 16;
constexpr int kMaxChildDepth = 256;     // levels of "children"; building recurses through them
constexpr size_t kMaxObjects = 200000;  // objects a scene may expand to, prefabs included
// Bytes of one scene or prefab file: 17 times our largest; a file of small objects this size
// holds little more than the object cap allows.
constexpr std::uintmax_t kMaxSceneFileBytes = 4u << 20;
const char* kFileKey = "__file";          // set on prefab roots: errors inside name the prefab
const char* kPrefabRootKey = "__prefab";  // "./" references start at this object

// The file's text, or why not: only plain files, and none past the size cap, which is looked
// at before a byte is parsed.
bool read_file(const std::filesystem::path& p, std::string& out, std::string* why) {
    std::error_code ec;
    // The error_code form reports a failure through ec instead of throwing. A folder or a pipe is
    // turned away before the open, as reading a pipe could block.
    const auto status = std::filesystem::status(p, ec);
    if (status.type() != std::filesystem::file_type::regular) {
        // Expander::prefab_file compares against the text "no such file", so change it in both
        // places.
        if (why) *why = status.type() == std::filesystem::file_type::not_found ? "no such file" : "not a plain file";
        return false;
    }
    const auto size = std::filesystem::file_size(p, ec);
    if (!ec && size > kMaxSceneFileBytes) {
        if (why)
            *why = "the file is " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(kMaxSceneFileBytes) + " a scene or prefab file may have; not read";
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        if (why) *why = "cannot be read";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Follows a path such as "Arm/Hand" one name at a time. Among children of the same name the first
// wins, and an empty path gives obj itself. The pointer leads into obj's own tree, so it holds
// only until the arrays on the way are changed.
json* find_child_entry(json& obj, std::string_view path) {
    json* cur = &obj;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string part(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!cur->contains("children") || !(*cur)["children"].is_array()) return nullptr;
        json* next = nullptr;
        for (auto& c : (*cur)["children"])
            if (c.is_object() && c.contains("name") && c["name"].is_string() && c["name"].get<std::string>() == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

// Lays an instance's entries over a prefab's object.
void merge_object(json& base, const json& over) {
    // "transform" and "rect" merge key by key: a prefab with position and scale, laid over with a
    // position only, keeps its scale. Components merge by type and children are appended. Anything
    // else, or a value whose shape does not match the base's, replaces what was there.
    for (auto& [key, value] : over.items()) {
        // These are instructions to the expander, which handles them itself; left in, build would
        // report them as unknown entries.
        if (key == "prefab" || key == "set") continue;
        if (key == "transform" && base.contains("transform") && base["transform"].is_object() && value.is_object()) {
            for (auto& [k, v] : value.items()) base["transform"][k] = v;
        } else if (key == "rect" && base.contains("rect") && base["rect"].is_object() && value.is_object()) {
            for (auto& [k, v] : value.items()) base["rect"][k] = v;
        } else if (key == "components" && base.contains("components") && base["components"].is_array() &&
                   value.is_array()) {
            // The search covers components pushed in earlier rounds too. Two entries of a type the
            // prefab lacks therefore end as one: the first is pushed and the second is merged into
            // it.
            for (auto& c : value) {
                bool merged = false;
                if (c.is_object() && c.contains("type"))
                    for (auto& b : base["components"])
                        if (b.is_object() && b.value("type", json()) == c["type"]) {
                            // Fields are replaced whole: a list or object inside a field is not
                            // merged any deeper.
                            for (auto& [k, v] : c.items()) b[k] = v;
                            merged = true;
                            break;
                        }
                if (!merged) base["components"].push_back(c);
            }
        } else if (key == "children" && base.contains("children") && base["children"].is_array() && value.is_array()) {
            // A child with the name of an existing one is still added beside it; changing the
            // existing one takes "set".
            for (auto& c : value) base["children"].push_back(c);
        } else {
            base[key] = value;
        }
    }
}

// Serves one scene: the object count, the cap and the parsed files are shared by the whole
// expansion, while chain grows and shrinks with the recursion. Messages go straight into the
// caller's list, which must outlive this.
struct Expander {
    Expander(std::filesystem::path dir, std::vector<std::string>& errs) : prefab_dir(std::move(dir)), errors(errs) {}
    std::filesystem::path prefab_dir;
    std::vector<std::string>& errors;
    std::map<std::string, json> parsed;  // prefab files read so far; null when malformed
    std::vector<std::string> chain;      // the prefabs being expanded, outermost first
    // An instance counts once, when the recursion reaches the plain object at the bottom of its
    // prefab.
    size_t objects = 0;
    // Once set, expand turns each further entry to null without a message, so the cap is reported
    // a single time.
    bool capped = false;

    void error(const std::string& file, const std::string& jp, const std::string& msg) {
        errors.push_back(file + ": " + (jp.empty() ? "/" : jp) + ": " + msg);
    }

    // Replaces prefab entries in a list of objects by their expanded content.
    void expand_list(json& list, const std::string& file, const std::string& jp, int depth, int nest) {
        if (!list.is_array()) return;
        // Entries are replaced in place and a failed one stays as null, so the list keeps its
        // length and later indexes in error paths still match.
        for (size_t i = 0; i < list.size(); ++i) expand(list[i], file, jp + "/" + std::to_string(i), depth, nest);
    }

    // The prefab file's object, unexpanded; null (reported) when it cannot be used.
    const json* prefab_file(const std::string& name, const std::string& file, const std::string& jp) {
        // A file that holds something other than an object is kept as null, so it is reported once
        // and later uses get null in silence. A file that could not be read is not kept and is
        // reported at each use.
        if (auto it = parsed.find(name); it != parsed.end()) return it->second.is_null() ? nullptr : &it->second;
        auto path = prefab_dir / (name + ".json");
        std::string text, why_not;
        if (!read_file(path, text, &why_not)) {
            if (why_not == "no such file")
                error(file, jp + "/prefab", "no prefab \"" + name + "\" (" + path.string() + ")");
            else error(path.string(), "/", why_not);
            return nullptr;
        }
        // Pointers to a std::map's values survive later insertions, so the one returned here holds
        // while further prefabs are read.
        json& doc = parsed[name];
        JsonError why;
        if (!parse_json(text, doc, &why)) error(path.string(), why.path, why.message);
        else if (!doc.is_object()) {
            error(path.string(), "/", "a prefab file holds one object");
            doc = json();
        }
        return doc.is_null() ? nullptr : &doc;
    }

    // Rewrites obj in place: a plain object keeps its entries and has its children expanded, a
    // prefab entry becomes the prefab's content with the instance laid over it, and a failure
    // leaves null. depth counts prefabs within prefabs and nest counts levels of children; the two
    // are limited separately, since either can drive the recursion deep.
    void expand(json& obj, const std::string& file, const std::string& jp, int depth, int nest) {
        if (!obj.is_object()) return;
        if (capped) {
            obj = json();
            return;
        }
        // Entries in the scene's own list have nest 0, so 256 levels below them pass and the next
        // is refused.
        if (nest > kMaxChildDepth) {
            error(file, jp, "objects nest deeper than " + std::to_string(kMaxChildDepth) + " levels of children");
            obj = json();
            return;
        }
        if (!obj.contains("prefab")) {
            if (++objects > kMaxObjects) {
                capped = true;
                error(
                    file, jp,
                    "the scene expands to more than " + std::to_string(kMaxObjects) + " objects; the rest is left out");
                obj = json();
                return;
            }
            if (obj.contains("children")) expand_list(obj["children"], file, jp + "/children", depth, nest + 1);
            return;
        }
        // Refers into obj, so the message below is built before obj is cleared.
        const json& p = obj["prefab"];
        if (!p.is_string()) {
            error(file, jp + "/prefab", "expected a prefab name, found " + json_type_name(p));
            obj = json();
            return;
        }
        std::string name = p.get<std::string>();
        // Checked before the name becomes part of a path under prefab_dir.
        if (!is_asset_name(name)) {
            error(file, jp + "/prefab", "bad prefab name \"" + name + "\"");
            obj = json();
            return;
        }
        // A prefab already on the chain would expand without end. The message starts at the
        // repeated name: with a chain of room, a, b, where b holds a, it reads a.json → b.json →
        // a.json and leaves room out.
        if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
            std::string loop;
            for (auto it = std::find(chain.begin(), chain.end(), name); it != chain.end(); ++it)
                loop += *it + ".json → ";
            error(file, jp + "/prefab", "prefab \"" + name + "\" holds itself: " + loop + name + ".json");
            obj = json();
            return;
        }
        if (depth >= kMaxPrefabDepth) {
            error(file, jp + "/prefab", "prefabs nest deeper than " + std::to_string(kMaxPrefabDepth) + " levels");
            obj = json();
            return;
        }
        const json* source = prefab_file(name, file, jp);
        if (!source) {
            obj = json();
            return;
        }
        auto path = (prefab_dir / (name + ".json")).string();
        // A copy, because expand rewrites its argument and the parsed file must stay as read for
        // the next instance.
        json base = *source;
        // On the chain only while the prefab's own content expands. Children the instance adds
        // belong to the outer file, so they may use the same prefab again without counting as a
        // loop.
        chain.push_back(name);
        // The path and empty pointer make errors name a place in the prefab's file. nest stays the
        // same because the prefab's object takes the instance's place. The file may itself be a
        // prefab entry, which this call resolves as well.
        expand(base, path, "", depth + 1, nest);
        chain.pop_back();
        if (base.is_null()) {
            obj = json();
            return;
        }
        // Empties obj, so p must not be used from here on.
        json over = std::move(obj);
        // What the instance adds is read in its own file: expanded there, before the merge.
        if (over.contains("children")) expand_list(over["children"], file, jp + "/children", depth, nest + 1);
        // A child named in "set" sits one level below the instance, so its own new children are
        // two levels below.
        if (over.contains("set") && over["set"].is_object())
            for (auto& [child, entry] : over["set"].items())
                if (entry.is_object() && entry.contains("children"))
                    expand_list(entry["children"], file, jp + "/set/" + child + "/children", depth, nest + 2);
        // The instance's own entries go in before "set", so a "set" path can also reach children
        // the instance has just added.
        merge_object(base, over);
        if (over.contains("set")) {
            const json& set = over["set"];
            if (!set.is_object())
                error(file, jp + "/set", "expected { \"Child/Path\": object }, found " + json_type_name(set));
            else
                for (auto& [child, entry] : set.items()) {
                    // Looked up afresh each round, since an earlier merge may have grown the
                    // arrays. The library keeps keys sorted, so "Arm" is applied before "Arm/Hand"
                    // whatever their order in the file.
                    json* target = find_child_entry(base, child);
                    if (!target) {
                        error(file, jp + "/set/" + child, "prefab \"" + name + "\" has no child \"" + child + "\"");
                        continue;
                    }
                    if (!entry.is_object()) {
                        error(file, jp + "/set/" + child, "expected an object, found " + json_type_name(entry));
                        continue;
                    }
                    merge_object(*target, entry);
                }
        }
        // Written after the merges: when the prefab's file is itself a prefab entry, base already
        // carries the inner file's path, and the outer one replaces it.
        base[kFileKey] = path;
        base[kPrefabRootKey] = true;
        obj = std::move(base);
    }
};

// Resolves the object paths found in fields. "." is the base object itself, "./A/B" is searched
// below it, and "/Room/Lamp" starts at a root called Room. Any other form gives null.
class SceneLoadContext : public LoadContext {
public:
    SceneLoadContext(Engine& e, Scene* s) : engine(e), scene(s) {}
    Engine& engine;
    Scene* scene;

    Object* find_object(const std::string& path, Object* relative_to) override {
        if (path == "." && relative_to) return relative_to;
        if (path.rfind("./", 0) == 0) {
            if (!relative_to) return nullptr;
            Transform* t = relative_to->transform()->find(path.substr(2));
            return t ? t->object() : nullptr;
        }
        if (path.empty() || path[0] != '/') return nullptr;
        std::string_view p(path);
        p.remove_prefix(1);
        auto slash = p.find('/');
        std::string_view root = p.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
        // Roots of this scene come before the engine's wider search. Several may share a name, so
        // one that lacks the rest of the path is passed over and the next is tried.
        for (Object* r : scene->roots)
            if (r->name == root) {
                if (rest.empty()) return r;
                if (Transform* t = r->transform()->find(rest)) return t->object();
            }
        return engine.find(path);
    }
};

// Keys left out keep the transform's present values, and a bad key is reported without stopping
// the others.
void apply_transform(Transform* t, const json& j, LoadContext& ctx, const std::string& jp) {
    if (!j.is_object()) {
        ctx.error(jp, "expected { position, rotation, scale }, found " + json_type_name(j));
        return;
    }
    for (auto& [k, v] : j.items()) {
        Vec3 x;
        if (!parse_vec3(v, x)) {
            ctx.error(jp + "/" + k, "expected [x, y, z], found " + json_type_name(v));
            continue;
        }
        if (k == "position") t->set_local_position(x);
        else if (k == "rotation") t->set_local_euler(x);
        else if (k == "scale") t->set_local_scale(x);
        else ctx.error(jp + "/" + k, "a transform has position, rotation and scale, not \"" + k + "\"");
    }
}

void load_component_fields(Component* c, const TypeInfo* t, const json& entry, LoadContext& ctx,
                           const std::string& jp) {
    // "type" and "enabled" belong to the entry and not to the component's own fields, so
    // load_record gets an object without them.
    json fields = json::object();
    for (auto& [k, v] : entry.items()) {
        if (k == "type") continue;
        if (k == "enabled") {
            if (!v.is_boolean()) ctx.error(jp + "/enabled", "expected a boolean, found " + json_type_name(v));
            else c->set_enabled(v.get<bool>());
            continue;
        }
        fields[k] = v;
    }
    load_record(Registry::self_of(c, t), t, fields, ctx, jp);
}

// Makes one object, fills in its own entries and then recurses into its children, so a parent's
// components are in place before its children are made. Problems inside an entry are reported and
// the object is still returned; null comes back only for an entry that is not an object. Callers
// set e.loading around it and activate the result afterwards.
Object* build(Engine& e, const json& entry, Transform* parent, Scene* scene, LoadContext& ctx, const std::string& jp) {
    if (!entry.is_object()) {
        if (!entry.is_null()) ctx.error(jp, "expected an object entry, found " + json_type_name(entry));
        return nullptr;  // null: a prefab that failed, already reported
    }
    // A prefab root changes both for itself and everything below it; they are put back at the end
    // so that its siblings report under their own file.
    std::string saved_file = ctx.file;
    Object* saved_base = ctx.base;
    std::string name = "Object";
    if (entry.contains("name")) {
        if (entry["name"].is_string()) name = entry["name"].get<std::string>();
        else ctx.error(jp + "/name", "expected a string, found " + json_type_name(entry["name"]));
    }
    // Only a root is given the scene; a child is placed through its parent.
    Object* o = e.create_object(name, parent, parent ? nullptr : scene);
    if (entry.contains(kPrefabRootKey)) {
        // "./" paths in this prefab now start at its root, and errors name both files, such as
        // "lamp.json (in hall.json at /objects/3)".
        ctx.base = o;
        if (entry.contains(kFileKey) && entry[kFileKey].is_string())
            ctx.file = entry[kFileKey].get<std::string>() + " (in " + saved_file + " at " + jp + ")";
    }
    for (auto& [k, v] : entry.items()) {
        std::string kp = jp + "/" + k;
        if (k == "name" || k == "children" || k == kFileKey || k == kPrefabRootKey) continue;
        if (k == "tag") {
            if (v.is_string()) o->tag = v.get<std::string>();
            else ctx.error(kp, "expected a string, found " + json_type_name(v));
        } else if (k == "layer") {
            if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 32) o->layer = v.get<int>();
            else ctx.error(kp, "expected a layer from 0 to 31");
        } else if (k == "active") {
            if (v.is_boolean()) o->set_active(v.get<bool>());
            else ctx.error(kp, "expected a boolean, found " + json_type_name(v));
        } else if (k == "transform") {
            apply_transform(o->transform(), v, ctx, kp);
        } else if (k == "rect") {
            // Found by name in the registry, so the loader does not depend on the UI type itself;
            // when it is not registered the entry is reported.
            const TypeInfo* rt = Registry::global().find("RectTransform");
            if (!rt || !rt->create) {
                ctx.error(kp, "UI rectangles are not available");
                continue;
            }
            // Keys come sorted, so "components" has been handled before "rect", and a
            // RectTransform listed there is filled in further here.
            Component* c = o->get_component(rt);
            if (!c) c = o->add_component(rt->create());
            load_component_fields(c, rt, v, ctx, kp);
        } else if (k == "components") {
            if (!v.is_array()) {
                ctx.error(kp, "expected a list of components, found " + json_type_name(v));
                continue;
            }
            for (size_t i = 0; i < v.size(); ++i) {
                const json& ce = v[i];
                std::string cp = kp + "/" + std::to_string(i);
                if (!ce.is_object() || !ce.contains("type") || !ce["type"].is_string()) {
                    ctx.error(cp, "a component entry needs \"type\": \"TypeName\"");
                    continue;
                }
                std::string tn = ce["type"].get<std::string>();
                const TypeInfo* t = Registry::global().find(tn);
                if (!t || !t->is_component) {
                    ctx.error(cp + "/type", "unknown component type \"" + tn + "\"");
                    continue;
                }
                Component* c = o->get_component(t);
                // An object has a single transform, so an entry for it fills in the existing one.
                // With other types each entry adds a component, even when the object already has
                // one of that type.
                bool reuse = c && (t->name == "Transform" || t->name == "RectTransform");
                if (!reuse) {
                    if (!t->create) {
                        ctx.error(cp + "/type", "\"" + tn + "\" cannot be created");
                        continue;
                    }
                    c = o->add_component(t->create());
                }
                load_component_fields(c, t, ce, ctx, cp);
            }
        } else {
            ctx.error(kp, "unknown object entry \"" + k + "\"");
        }
    }
    // The recursion is as deep as the children nest, which the expander has already limited.
    if (entry.contains("children")) {
        const json& kids = entry["children"];
        if (!kids.is_array()) ctx.error(jp + "/children", "expected a list of objects, found " + json_type_name(kids));
        else
            for (size_t i = 0; i < kids.size(); ++i)
                build(e, kids[i], o->transform(), scene, ctx, jp + "/children/" + std::to_string(i));
    }
    ctx.file = saved_file;
    ctx.base = saved_base;
    return o;
}

}  // namespace

// file_name labels messages and gives the scene's name ("rooms/hall.json" becomes "hall"); it need
// not be a real file. With unreadable set there is nothing to build, while errors alone mean that
// the remaining objects can still be used.
SceneFile parse_scene_text(const std::string& text, const std::string& file_name,
                           const std::filesystem::path& prefab_dir) {
    SceneFile f;
    f.path = file_name;
    f.name = std::filesystem::path(file_name).stem().string();
    json doc;
    JsonError why;
    if (!parse_json(text, doc, &why)) {
        f.errors.push_back(file_name + ": " + why.path + ": " + why.message);
        f.unreadable = true;
        return f;
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        f.errors.push_back(file_name + ": /: a scene file is { \"objects\": [ ... ] }");
        f.unreadable = true;
        return f;
    }
    for (auto& [k, v] : doc.items())
        if (k != "objects") f.errors.push_back(file_name + ": /" + k + ": unknown scene entry \"" + k + "\"");
    f.objects = std::move(doc["objects"]);
    try {
        Expander ex(prefab_dir, f.errors);
        ex.expand_list(f.objects, file_name, "/objects", 0, 0);
    } catch (const std::exception& e) {  // a fault of ours: still the file's clear error, not an abort
        f.errors.push_back(file_name + ": /: cannot be read: " + e.what());
        // Drops a half-expanded list, so no unresolved prefab entry reaches build.
        f.objects = json::array();
        f.unreadable = true;
    }
    return f;
}

SceneFile parse_scene_file(const std::filesystem::path& path, const std::filesystem::path& prefab_dir) {
    std::string text, why;
    if (!read_file(path, text, &why)) {
        SceneFile f;
        f.path = path;
        f.name = path.stem().string();
        f.errors.push_back(path.string() + ": /: cannot read the scene file: " + why);
        f.unreadable = true;
        return f;
    }
    return parse_scene_text(text, path.string(), prefab_dir);
}

// Adds the file's objects to the scene and returns the problems met while building; those found in
// parsing stay in file.errors.
std::vector<std::string> instantiate_scene(Engine& e, const SceneFile& file, Scene* scene) {
    SceneLoadContext ctx(e, scene);
    ctx.file = file.path.string();
    ctx.assets = &e.assets();
    // One load may run inside another. The earlier value is restored, and a nested load leaves its
    // roots unactivated here.
    bool was_loading = e.loading;
    e.loading = true;
    // The scene may hold roots already: with three there and two added, only those at indexes 3
    // and 4 are activated.
    size_t first_root = scene->roots.size();
    for (size_t i = 0; i < file.objects.size(); ++i) {
        std::string jp = "/objects/" + std::to_string(i);
        try {
            build(e, file.objects[i], nullptr, scene, ctx, jp);
        } catch (const std::exception& ex) {
            // An exception leaves build before it restores the file name, and the message would
            // otherwise name a prefab.
            ctx.file = file.path.string();
            ctx.error(jp, std::string("cannot be built: ") + ex.what());
        }
    }
    // Runs once the whole file is built, so a reference may point to an object listed later, and
    // before activation, so objects wake with this work done.
    ctx.run_deferred();
    e.loading = was_loading;
    // A copy, so activation walks a fixed list even if the scene's roots change meanwhile.
    std::vector<Object*> roots(scene->roots.begin() + long(first_root), scene->roots.end());
    if (!was_loading) e.activate_roots(roots);
    return ctx.errors;
}

// Wraps the name in a scene of one entry, so a prefab made at run time goes through the same
// expansion, limits and messages as one in a scene file. Returns null when the prefab could not be
// expanded.
Object* instantiate_prefab(Engine& e, const std::string& name, Transform* parent, std::vector<std::string>* errors) {
    // dump quotes and escapes the name, so a quote mark inside it cannot break the JSON.
    std::string text = "{\"objects\": [{\"prefab\": " + json(name).dump() + "}]}";
    SceneFile f = parse_scene_text(text, "prefab " + name, e.scenes().prefab_dir());
    std::vector<std::string> errs = f.errors;
    Object* made = nullptr;
    // A prefab that failed leaves null in the list, its reason already in f.errors.
    if (!f.objects.empty() && f.objects[0].is_object()) {
        SceneLoadContext ctx(e, parent ? parent->object()->scene() : e.scenes().active());
        ctx.file = "prefab " + name;
        ctx.assets = &e.assets();
        bool was_loading = e.loading;
        e.loading = true;
        made = build(e, f.objects[0], parent, ctx.scene, ctx, "/");
        ctx.run_deferred();
        e.loading = was_loading;
        if (made && !was_loading) e.activate_roots({made});
        errs.insert(errs.end(), ctx.errors.begin(), ctx.errors.end());
    }
    // Replaces what the caller's list held, parsing errors first and building errors after; with
    // no list given the messages are dropped.
    if (errors) *errors = errs;
    return made;
}

}  // namespace hd
