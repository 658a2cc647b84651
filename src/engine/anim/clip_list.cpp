/*
 * Turns the "clips" list of a scene into entries a player can look up by name. A string entry is
 * fetched from the asset library and stays the library's; an object entry becomes a new clip that
 * the list owns, filled first from a model's clip if it names one and then by read_clip() with its
 * own keys. An entry that yields no clip is reported under its JSON path and skipped, so the
 * others still load.
 */
#include "clip_list.h"

#include "engine/render/model.h"

#include "clip_reader.h"

namespace hd {

const ClipList::Entry* ClipList::find(std::string_view name) const {
    // Entries without a clip are passed over; among equal names the first one wins.
    for (auto& e : entries)
        if (e.clip && e.clip->name == name) return &e;
    return nullptr;
}

Value Codec<ClipList>::get(ClipList& v) {
    std::vector<Value> names;
    // An entry without a clip gives an empty name, so the list keeps its length and positions.
    for (auto& e : v.entries) names.push_back(Value::of(e.clip ? e.clip->name : std::string()));
    return Value::of_list(std::move(names));
}

namespace {

// An inline clip may start as a model's clip ("model": "Mother", "from": "wave"), on a child that
// shows the model when the player is higher up ("at": "Family/Mother"), and add its own
// events and tracks: a cutscene's calls on the figure's own moves.
void start_from_model(const json& e, AnimationClip& c, LoadContext& ctx, const std::string& ep) {
    // The two keys only work together: one alone, or one that is not a string, is an error and
    // nothing is copied.
    const auto m = e.find("model"), from = e.find("from");
    if (m == e.end() || !m->is_string() || from == e.end() || !from->is_string()) {
        ctx.error(ep, "a clip from a model names both, as strings: \"model\": \"Mother\", \"from\": \"wave\"");
        return;
    }
    if (!ctx.assets) {
        ctx.error(ep + "/model", "no asset library to find model \"" + m->get<std::string>() + "\"");
        return;
    }
    std::string why;
    const Model* model = ctx.assets->get<Model>(m->get<std::string>(), &why);
    if (!model) {
        ctx.error(ep + "/model", why);
        return;
    }
    const AnimationClip* src = model->clip(from->get<std::string>());
    if (!src) {
        // The message lists the clips the model does have, joined as in "walk, wave".
        std::string names;
        for (const auto& k : model->clips) names += (names.empty() ? "" : ", ") + k->name;
        ctx.error(ep + "/from", "model \"" + model->name + "\" has no clip \"" + from->get<std::string>() + "\" (" +
                                    (names.empty() ? std::string("it has none") : names) + ")");
        return;
    }
    // A copy, so the path changes below do not reach the model's clip. The source's events are not
    // taken along.
    c.tracks = src->tracks;
    if (const auto at = e.find("at"); at != e.end()) {
        if (!at->is_string() || at->get<std::string>().empty())
            ctx.error(ep + "/at", "expected the child path of the model's object, as a string");
        else
            for (AnimationTrack& t : c.tracks) t.path = at->get<std::string>() + "/" + t.path;
    }
    c.length = src->length;
    // read_clip() runs after this, so a "loop" in the entry itself has the last word.
    c.loop = src->loop;
}

}  // namespace

void Codec<ClipList>::load(ClipList& v, const json& j, LoadContext& ctx, const std::string& jp) {
    if (!j.is_array()) {
        ctx.error(jp, "expected a list of clips, found " + json_type_name(j));
        return;
    }
    // Cleared only once the value is known to be a list; a value of the wrong type leaves the old
    // entries in place.
    v.entries.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        const json& e = j[i];
        const std::string ep = jp + "/" + std::to_string(i);
        if (e.is_string()) {
            const std::string name = e.get<std::string>();
            if (!ctx.assets) {
                ctx.error(ep, "no asset library to find clip \"" + name + "\"");
                continue;
            }
            std::string why;
            AnimationClip* c = ctx.assets->get<AnimationClip>(name, &why);
            if (!c) {
                ctx.error(ep, why);
                continue;
            }
            // No owner is stored, because the library keeps this clip.
            v.entries.push_back({c, nullptr});
        } else if (e.is_object()) {
            auto c = std::make_shared<AnimationClip>();
            json own = e;
            if (e.contains("from") || e.contains("model")) {
                start_from_model(e, *c, ctx, ep);
                // These keys are taken out of the copy because read_clip() would report them as
                // unknown entries. They go even when the model's clip could not be used, so that
                // failure is reported once and the entry's own tracks and events are still read.
                for (const char* k : {"from", "model", "at"}) own.erase(k);
            }
            read_clip(own, *c, ep, [&ctx](const std::string& p, const std::string& m) { ctx.error(p, m); });
            if (c->name.empty()) {
                ctx.error(ep, "an inline clip needs a \"name\"");
                continue;
            }
            // Compared with the entries loaded so far, so of two clips with one name the later is
            // refused when it is inline.
            if (v.find(c->name)) {
                ctx.error(ep + "/name", "the player already has a clip named \"" + c->name + "\"");
                continue;
            }
            // Taken before the shared pointer is moved into the entry, which needs both.
            AnimationClip* raw = c.get();
            v.entries.push_back({raw, std::move(c)});
        } else {
            ctx.error(ep, "expected a clip name or an inline clip, found " + json_type_name(e));
        }
    }
}

}  // namespace hd
