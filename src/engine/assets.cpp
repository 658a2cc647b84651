#include "assets.h"

namespace hd {

namespace {
AssetLibrary* g_current = nullptr;
}

AssetLibrary::AssetLibrary(std::filesystem::path root) : root_(std::move(root)), loaders_(default_loaders()) {
    g_current = this;
}
AssetLibrary::~AssetLibrary() {
    if (g_current == this) g_current = nullptr;
}
AssetLibrary* AssetLibrary::current() { return g_current; }

std::unordered_map<std::type_index, AssetLibrary::Loader>& AssetLibrary::default_loaders() {
    static std::unordered_map<std::type_index, Loader> m;
    return m;
}

Asset* AssetLibrary::get(std::type_index kind, const std::string& name, std::string* why) {
    auto& bucket = assets_[kind];
    if (auto it = bucket.find(name); it != bucket.end()) return it->second.get();
    auto l = loaders_.find(kind);
    if (l == loaders_.end()) {
        if (why) *why = "no asset named \"" + name + "\"";
        return nullptr;
    }
    std::string reason;
    auto a = l->second(*this, name, &reason);
    if (!a) {
        if (why) *why = reason.empty() ? "no asset named \"" + name + "\"" : reason;
        return nullptr;
    }
    a->name = name;
    Asset* p = a.get();
    bucket[name] = std::move(a);
    return p;
}

}  // namespace hd
