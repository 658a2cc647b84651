#include "model_reading.h"

#include <algorithm>

#include "../jobs.h"

namespace hd {

namespace {
// One reader reads GamePlay's models in about 60 ms (half of it their detail levels); six keep
// the wait near the time the window takes to open.
constexpr size_t kReaders = 6;

void collect(const nlohmann::json& objects, std::unordered_set<std::string>& seen, std::vector<std::string>& names) {
    if (!objects.is_array()) return;
    for (const auto& o : objects) {
        if (!o.is_object()) continue;
        if (auto c = o.find("components"); c != o.end() && c->is_array())
            for (const auto& comp : *c)
                if (comp.is_object())
                    if (auto m = comp.find("model"); m != comp.end() && m->is_string())
                        if (seen.insert(m->get<std::string>()).second) names.push_back(m->get<std::string>());
        if (auto ch = o.find("children"); ch != o.end()) collect(*ch, seen, names);
    }
}

std::vector<std::unique_ptr<Model>> read_some(const std::filesystem::path& root, const std::vector<std::string>& names,
                                              size_t first, size_t step) {
    std::vector<std::unique_ptr<Model>> models;
    for (size_t i = first; i < names.size(); i += step) {
        const std::string& name = names[i];
        if (!is_model_name(name)) continue;
        std::string why;
        auto m = load_model_file(root / "models" / (name + ".glb"), "models/" + name + ".glb", &why);
        if (!m) continue;
        m->name = name;
        models.push_back(std::move(m));
    }
    return models;
}
}  // namespace

std::vector<std::string> models_named(const nlohmann::json& objects) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> names;
    collect(objects, seen, names);
    return names;
}

std::vector<std::unique_ptr<Model>> read_models(const std::filesystem::path& root,
                                                const std::vector<std::string>& names) {
    // Every sixth name to a reader, so the large figures, named together, are shared out. This
    // job is one reader; the others are jobs of their own (or, in steps, are read when waited for).
    const size_t readers = std::min(kReaders, names.size());
    std::vector<Job<std::vector<std::unique_ptr<Model>>>> others;
    for (size_t r = 1; r < readers; ++r)
        others.push_back(start_job([&root, &names, r, readers] { return read_some(root, names, r, readers); }));
    auto models = read_some(root, names, 0, std::max<size_t>(readers, 1));
    for (auto& j : others)
        for (auto& m : j.get()) models.push_back(std::move(m));
    return models;
}

}  // namespace hd
