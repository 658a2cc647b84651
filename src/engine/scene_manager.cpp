/*
 * Replaces the active scene at once, at the end of a frame or after a background read. Every route
 * builds its SceneRead with reader(), whose job holds copies of the paths and known model names,
 * and passes it to activate(), which destroys the old objects, adds the new models and creates the
 * new objects. end_of_frame() looks at the front of async_ only when load_scene() left no name, so
 * one call activates at most one scene.
 */
#include "scene_manager.h"

#include <unordered_set>

#include "assets.h"
#include "engine.h"
#include "log.h"
#include "render/model_reading.h"
#include "scene.h"

namespace hd {

float AsyncLoad::progress() const {
    if (done_) return 1.0f;
    return parsing_.ready() ? 0.9f : 0.0f;
}

namespace {

// A scene is named, never reached by a path: nothing outside scenes/ is read as one.
SceneFile read_scene(const std::string& name, const std::filesystem::path& path, const std::filesystem::path& prefabs) {
    // The length 3 keeps the NUL among the refused characters; without it the string would end
    // before it. An empty name, ".hidden", ".." and "a/b" all fail here.
    bool plain = !name.empty() && name[0] != '.' && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (plain) return parse_scene_file(path, prefabs);
    SceneFile f;
    f.name = name;
    f.path = path;
    f.errors.push_back("\"" + name + "\" is not a scene name (a name from scenes/, not a path)");
    f.unreadable = true;
    return f;
}

// The models come along unless the library has them already (`known`).
SceneRead read_scene_and_models(const std::string& name, const std::filesystem::path& path,
                                const std::filesystem::path& prefabs, const std::filesystem::path& root,
                                const std::unordered_set<std::string>& known) {
    SceneRead r{read_scene(name, path, prefabs), {}};
    if (r.file.unreadable) return r;
    std::vector<std::string> names = models_named(r.file.objects);
    // known was copied when the read was set up. A model loaded since then may be read again, and
    // activate() drops the second copy.
    std::erase_if(names, [&](const std::string& n) { return known.count(n) > 0; });
    for (auto& m : read_models(root, names)) r.models.push_back(std::move(m));
    return r;
}

}  // namespace

std::function<SceneRead()> SceneManager::reader(const std::string& name) const {
    return
        [name, path = scene_path(name), prefabs = prefab_dir(), root = engine_.assets().root(),
         known = engine_.assets().names<Model>()] { return read_scene_and_models(name, path, prefabs, root, known); };
}

SceneRead SceneManager::read(const std::string& name) const { return reader(name)(); }

SceneManager::SceneManager(Engine& e) : engine_(e), active_(std::make_unique<Scene>("")) {}

SceneManager::~SceneManager() {
    for (auto& a : async_) a->parsing_.wait();
}

std::string SceneManager::active_name() const { return active_ ? active_->name : ""; }

std::filesystem::path SceneManager::scene_path(const std::string& name) const {
    return engine_.assets().root() / "scenes" / (name + ".json");
}

std::filesystem::path SceneManager::prefab_dir() const { return engine_.assets().root() / "scenes" / "prefabs"; }

void SceneManager::load_scene(const std::string& name) { pending_name_ = name; }

std::shared_ptr<AsyncLoad> SceneManager::load_scene_async(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
    load->scene = name;
    load->parsing_ = start_job(reader(name));
    async_.push_back(load);
    return load;
}

void SceneManager::read_ahead(const std::string& name) {
    ahead_.wait();
    ahead_name_ = name;
    ahead_ = start_job(reader(name));
}

std::vector<std::string> SceneManager::load_now(const std::string& name) {
    // A load_scene() still waiting would otherwise replace this scene at the next end_of_frame().
    // Background loads stay queued.
    pending_name_.clear();
    if (ahead_.valid()) {
        // Taken out whatever its name: after read_ahead("A"), load_now("B") waits for A, drops it
        // and reads B here.
        SceneRead ahead = ahead_.get();
        if (ahead_name_ == name) {
            activate(std::move(ahead));
            return last_errors_;
        }
    }
    activate(read(name));
    return last_errors_;
}

bool SceneManager::end_of_frame() {
    if (!pending_name_.empty()) {
        std::string name = std::move(pending_name_);
        // Emptied before activate(), as objects waking in the new scene may call load_scene() and
        // that name must last until the next frame.
        pending_name_.clear();
        activate(read(name));
        return true;
    }
    // Only the oldest background load may activate, as loads queue behind each other.
    if (async_.empty()) return false;
    auto& load = async_.front();
    // A load held back here also holds back those queued after it, even if they are parsed.
    if (!load->allow_scene_activation) return false;
    if (!load->parsing_.ready() && !wait_for_parse) return false;
    SceneRead f = load->parsing_.get();
    load->done_ = true;
    load->failed_ = f.file.unreadable;
    auto keep = load;
    // load refers into async_ and must not be used past this point. The entry goes before
    // activate(), since waking objects may queue more loads.
    async_.erase(async_.begin());
    activate(std::move(f));
    return true;
}

void SceneManager::activate(SceneRead read) {
    SceneFile& file = read.file;
    last_errors_ = file.errors;
    // Only an unreadable file keeps the old scene; a readable one with errors still loads, and its
    // errors are logged.
    if (file.unreadable) {
        for (auto& e : file.errors) Log::error(e);
        Log::error("scene \"" + file.name + "\" could not be loaded; staying in \"" + active_name() + "\"");
        return;
    }
    // Objects point to their Scene, so they go before it is replaced.
    engine_.destroy_scene_objects(active_.get());
    active_ = std::make_unique<Scene>(file.name);
    // What another scene loaded since the read began stays as it is.
    for (auto& m : read.models)
        if (!engine_.assets().has<Model>(m->name))
            engine_.assets().add(std::unique_ptr<Model>(static_cast<Model*>(m.release())));
    auto errors = instantiate_scene(engine_, file, active_.get());
    last_errors_.insert(last_errors_.end(), errors.begin(), errors.end());
    for (auto& e : last_errors_) Log::error(e);
    Log::info("scene \"" + file.name + "\" loaded");
    // The parsed file is megabytes of JSON nodes, which take a while to free: a worker frees them.
    freeing_ = start_job([parsed = std::make_unique<SceneFile>(std::move(file))]() mutable { parsed.reset(); });
}

}  // namespace hd
