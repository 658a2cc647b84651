/*
 * Writes the state of a running game as indented plain text to a stream that the caller owns.
 * Preferences and events pass through helpers that script expectations use as well, describe_value
 * and read_analytics_events, so a dumped value reads the same as one in a failed check. Object
 * trees are walked depth first from the roots of the active scene and then of the persistent one.
 */
#include "driver_dump.h"

#include <ostream>

#include "driver_expect.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"

namespace hd {

void dump_prefs(std::ostream& out, const Prefs& prefs) {
    out << "prefs: " << prefs.all().size() << " keys\n";
    for (auto& [key, v] : prefs.all()) {
        out << "  " << key << " = ";
        // The last branch uses std::get, which throws if a preference ever holds a type other than
        // int, float or string.
        if (auto* i = std::get_if<int>(&v)) out << describe_value(Value::of(*i));
        else if (auto* f = std::get_if<float>(&v)) out << describe_value(Value::of(*f));
        else out << describe_value(Value::of(std::get<std::string>(v)));
        out << "\n";
    }
}

void dump_events(std::ostream& out, const std::filesystem::path& events_file) {
    auto events = read_analytics_events(events_file);
    out << "events: " << events.size() << "\n";
    for (auto& e : events) out << "  " << e.line << "\n";
}

void dump_log(std::ostream& out) {
    auto lines = Log::lines();
    out << "log: " << lines.size() << " lines\n";
    for (auto& l : lines)
        out << "  "
            << (l.level == LogLevel::Info      ? "info"
                : l.level == LogLevel::Warning ? "warning"
                                               : "error")
            << ": " << l.text << "\n";
}

namespace {

void dump_tree(std::ostream& out, Object* o, int depth) {
    // Roots have depth 0 and two spaces; each level adds two, so depth 2 gets six.
    out << std::string(size_t(depth) * 2 + 2, ' ') << o->name << (o->active_self() ? "" : " (inactive)") << " [";
    bool first = true;
    for (auto& c : o->components()) {
        // `first` changes only after a component is printed, so a dead one at the front leaves no
        // stray comma.
        if (!c->alive()) continue;
        out << (first ? "" : ", ") << c->type_name() << (c->enabled() ? "" : " (disabled)");
        first = false;
    }
    out << "]\n";
    for (Transform* child : o->transform()->children()) dump_tree(out, child->object(), depth + 1);
}

}  // namespace

void dump_objects(std::ostream& out, Engine& engine) {
    for (Scene* s : {engine.scenes().active(), engine.persistent_scene()}) {
        // A null scene is left out without a heading.
        if (!s) continue;
        out << "scene \"" << s->name << "\": " << s->roots.size() << " root objects\n";
        for (Object* r : s->roots) dump_tree(out, r, 0);
    }
}

}  // namespace hd
