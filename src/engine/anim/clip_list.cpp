#include "clip_list.h"

#include "clip_reader.h"

namespace hd {

const ClipList::Entry* ClipList::find(std::string_view name) const {
    for (auto& e : entries)
        if (e.clip && e.clip->name == name) return &e;
    return nullptr;
}

Value Codec<ClipList>::get(ClipList& v) {
    std::vector<Value> names;
    for (auto& e : v.entries) names.push_back(Value::of(e.clip ? e.clip->name : std::string()));
    return Value::of_list(std::move(names));
}

void Codec<ClipList>::load(ClipList& v, const json& j, LoadContext& ctx, const std::string& jp) {
    if (!j.is_array()) {
        ctx.error(jp, "expected a list of clips, found " + json_type_name(j));
        return;
    }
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
            v.entries.push_back({c, nullptr});
        } else if (e.is_object()) {
            auto c = std::make_shared<AnimationClip>();
            read_clip(e, *c, ep, [&ctx](const std::string& p, const std::string& m) { ctx.error(p, m); });
            if (c->name.empty()) {
                ctx.error(ep, "an inline clip needs a \"name\"");
                continue;
            }
            if (v.find(c->name)) {
                ctx.error(ep + "/name", "the player already has a clip named \"" + c->name + "\"");
                continue;
            }
            AnimationClip* raw = c.get();
            v.entries.push_back({raw, std::move(c)});
        } else {
            ctx.error(ep, "expected a clip name or an inline clip, found " + json_type_name(e));
        }
    }
}

}  // namespace hd
