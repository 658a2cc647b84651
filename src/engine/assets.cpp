/*
 * Hands out assets by type and name, loading them on first request and keeping ownership, so
 * callers get plain pointers. get tries the stored assets, then checks the name, then runs the
 * loader for that type. A failed load is not remembered, so the next request tries again.
 */
#include "assets.h"

namespace hd {

namespace {
AssetLibrary* g_current = nullptr;
}

bool is_asset_name(std::string_view name) {
    if (name.empty() || name[0] == '/' || name.find("..") != std::string_view::npos) return false;
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative and count as
    // control characters.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) return false;
    return true;
}

// Copies the default loaders, so one registered later does not reach this library.
AssetLibrary::AssetLibrary(std::filesystem::path root) : root_(std::move(root)), loaders_(default_loaders()) {
    g_current = this;
}
AssetLibrary::~AssetLibrary() {
    // A newer library may have taken the place already, and must keep it.
    if (g_current == this) g_current = nullptr;
}
AssetLibrary* AssetLibrary::current() { return g_current; }

std::unordered_map<std::type_index, AssetLibrary::Loader>& AssetLibrary::default_loaders() {
    static std::unordered_map<std::type_index, Loader> m;
    return m;
}

Asset* AssetLibrary::get(std::type_index kind, const std::string& name, std::string* why) {
    // This reference survives a loader that loads further assets: a growing unordered_map does not
    // move its elements.
    auto& bucket = assets_[kind];
    if (auto it = bucket.find(name); it != bucket.end()) return it->second.get();
    // Checked after the lookup, so an asset added in code is found even under a name no file could
    // have.
    if (!is_asset_name(name)) {
        std::string shown;
        for (char c : name) shown += c == '\0' ? std::string("\\u0000") : std::string(1, c);
        if (why) *why = "\"" + shown + "\" is not an asset name (a name from the game's data, not a path)";
        return nullptr;
    }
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
