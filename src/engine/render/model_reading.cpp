#include "model_reading.h"

#include <algorithm>

#include "../jobs.h"

namespace hd {

namespace {
constexpr size_t kReaders = 4;  // a reader reads a hundred models in about 30 ms alone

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
                                              size_t from, size_t to) {
    std::vector<std::unique_ptr<Model>> models;
    for (size_t i = from; i < to; ++i) {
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
    // This job reads the first share; the others go to jobs of their own (or, in steps, are read
    // when waited for).
    const size_t share = (names.size() + kReaders - 1) / kReaders;
    std::vector<Job<std::vector<std::unique_ptr<Model>>>> others;
    for (size_t from = share; from < names.size(); from += share)
        others.push_back(start_job([&root, &names, from, to = std::min(names.size(), from + share)] {
            return read_some(root, names, from, to);
        }));
    auto models = read_some(root, names, 0, std::min(share, names.size()));
    for (auto& j : others)
        for (auto& m : j.get()) models.push_back(std::move(m));
    return models;
}

}  // namespace hd
