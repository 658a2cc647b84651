#pragma once
// Named assets (clips, textures, materials, data assets), loaded once on first use.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace hd {

// A name of an asset, a prefab or a scene's part is a name, never a path out of its folder:
// not empty, no "..", no leading "/", no backslash and no control character (a NUL would cut
// the file name's suffix). "menu/loading_screen" names one in a folder of the game's.
bool is_asset_name(std::string_view name);

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

class AssetLibrary {
public:
    using Loader = std::function<std::unique_ptr<Asset>(AssetLibrary&, const std::string& name, std::string* why)>;

    explicit AssetLibrary(std::filesystem::path root);
    ~AssetLibrary();
    static AssetLibrary* current();  // the library of the running engine, if any

    const std::filesystem::path& root() const { return root_; }
    // Where loaders may keep what they made for the next run; empty: keep nothing.
    const std::filesystem::path& cache_dir() const { return cache_dir_; }
    void set_cache_dir(std::filesystem::path dir) { cache_dir_ = std::move(dir); }

    template <class A>
    void add_loader(std::function<std::unique_ptr<A>(AssetLibrary&, const std::string&, std::string*)> f) {
        loaders_[typeid(A)] = [f](AssetLibrary& l, const std::string& n, std::string* w) -> std::unique_ptr<Asset> {
            return f(l, n, w);
        };
    }
    // A loader every library made from now on starts with: the game's data assets add theirs
    // when their types are registered, before any engine exists.
    template <class A>
    static void add_default_loader(
        std::function<std::unique_ptr<A>(AssetLibrary&, const std::string&, std::string*)> f) {
        default_loaders()[typeid(A)] = [f](AssetLibrary& l, const std::string& n,
                                           std::string* w) -> std::unique_ptr<Asset> { return f(l, n, w); };
    }
    // Registers an asset made in code; replaces one of the same kind and name.
    template <class A>
    A* add(std::unique_ptr<A> a) {
        A* p = a.get();
        assets_[typeid(A)][a->name] = std::move(a);
        return p;
    }
    template <class A>
    A* get(const std::string& name, std::string* why = nullptr) {
        return static_cast<A*>(get(typeid(A), name, why));
    }
    Asset* get(std::type_index kind, const std::string& name, std::string* why);
    // Whether it is loaded (or added) already; loads nothing.
    template <class A>
    bool has(const std::string& name) const {
        auto b = assets_.find(typeid(A));
        return b != assets_.end() && b->second.count(name);
    }
    template <class A>
    std::unordered_set<std::string> names() const {
        std::unordered_set<std::string> n;
        if (auto b = assets_.find(typeid(A)); b != assets_.end())
            for (const auto& [name, _] : b->second) n.insert(name);
        return n;
    }

private:
    static std::unordered_map<std::type_index, Loader>& default_loaders();
    std::filesystem::path root_;
    std::filesystem::path cache_dir_;
    std::unordered_map<std::type_index, Loader> loaders_;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::unique_ptr<Asset>>> assets_;
};

}  // namespace hd
