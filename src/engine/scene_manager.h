#pragma once
// Loads scenes by name, at once or in the background with activation held back.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets.h"
#include "jobs.h"
#include "scene_loader.h"

namespace hd {

class Engine;
class Scene;

// A scene file read with the models it names, read alongside it off the main thread.
struct SceneRead {
    SceneFile file;
    std::vector<std::unique_ptr<Asset>> models;  // the library's Models to be
};

class AsyncLoad {
public:
    std::string scene;
    bool allow_scene_activation = true;
    float progress() const;  // 0 to 0.9 while reading, 1 once active
    bool is_done() const { return done_; }

private:
    friend class SceneManager;
    Job<SceneRead> parsing_;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    explicit SceneManager(Engine& e);
    ~SceneManager();

    // Replaces the current scene at the end of this frame.
    void load_scene(const std::string& name);
    // Reads the scene in the background; it replaces the current one at the end of the first
    // frame in which it is parsed and allowSceneActivation is true.
    std::shared_ptr<AsyncLoad> load_scene_async(const std::string& name);
    // Loads now, outside the frame (start-up, tests). Returns the problems found.
    std::vector<std::string> load_now(const std::string& name);
    // Starts reading the scene in the background for a load_now of it later, so start-up
    // reads the start scene while the window opens. A load_now of another scene ignores it.
    void read_ahead(const std::string& name);

    Scene* active() const { return active_.get(); }
    std::string active_name() const;
    std::filesystem::path scene_path(const std::string& name) const;
    std::filesystem::path prefab_dir() const;
    // Headless runs wait for a background parse in the frame it may activate, for determinism.
    bool wait_for_parse = false;

    // Step 8 of the frame: activate a pending load.
    bool end_of_frame();  // true when it activated a scene
    // Problems of the last scene activated.
    const std::vector<std::string>& last_errors() const { return last_errors_; }

private:
    SceneRead read(const std::string& name) const;                     // on the main thread, with its models
    std::function<SceneRead()> reader(const std::string& name) const;  // the same, for a job
    void activate(SceneRead read);

    Engine& engine_;
    std::unique_ptr<Scene> active_;
    std::string pending_name_;                       // load_scene
    std::vector<std::shared_ptr<AsyncLoad>> async_;  // load_scene_async, oldest first
    std::string ahead_name_;                         // read_ahead
    Job<SceneRead> ahead_;
    Job<void> freeing_;  // the last activated scene's parsed file
    std::vector<std::string> last_errors_;
};

}  // namespace hd
