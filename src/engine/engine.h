#pragma once
// The engine: owns objects, scenes, time, the scheduler and the runtime systems,
// and runs the frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "object.h"
#include "scheduler.h"
#include "time.h"

namespace hd {

class Object;
class Component;
class Transform;
class Scene;
struct TypeInfo;
class AssetLibrary;
class SceneManager;
class Prefs;
class PhysicsWorld;
class AnimationSystem;
class AudioSystem;
class InputSystem;
class UiSystem;
class RenderWorld;
class DrawList;

struct EngineConfig {
    std::filesystem::path assets_dir;  // the game's data
    std::filesystem::path data_dir;    // the player's saves; empty: no preference file
    std::filesystem::path cache_dir;   // made assets kept between runs; empty: none kept
    bool headless = true;
    int screen_width = 1920, screen_height = 1080;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();  // the running engine; there is one at a time
    static Engine* current();

    const EngineConfig& config() const { return config_; }
    Time time;
    Scheduler scheduler;
    AssetLibrary& assets() { return *assets_; }
    SceneManager& scenes() { return *scenes_; }
    Prefs& prefs() { return *prefs_; }
    PhysicsWorld& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    AudioSystem& audio() { return *audio_; }
    InputSystem& input() { return *input_; }
    UiSystem& ui() { return *ui_; }
    RenderWorld& render() { return *render_; }

    int screen_width() const { return screen_w_; }
    int screen_height() const { return screen_h_; }
    void set_screen_size(int w, int h) {
        screen_w_ = w;
        screen_h_ = h;
    }

    // One frame, in the engine's fixed order.
    void frame(double real_dt);

    // Objects.
    Object* create_object(const std::string& name, Transform* parent = nullptr, Scene* scene = nullptr);
    void destroy(Object* o);  // at the end of the frame
    void destroy(Component* c);
    void dont_destroy_on_load(Object* o);
    Object* find(const std::string& path) const;  // "/Root/Child" in the active or persistent scene
    // The first component of type t on any object, active or not (the driver's "live component").
    Component* find_component(const TypeInfo* t) const;
    template <class T>
    T* find_component() const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    Scene* persistent_scene() const { return persistent_.get(); }

    // While true, new objects are not woken until the loader has set all their fields.
    bool loading = false;
    // Wakes the trees of these roots (Awake, OnEnable) once their fields are set.
    void activate_roots(const std::vector<Object*>& roots);
    // Destroys every object of a scene now (the scene manager replacing it).
    void destroy_scene_objects(Scene* s);

    // Component bookkeeping for the frame passes; called by Object.
    void track(Component* c);
    void untrack(Component* c);

    // Called at the end of each frame, after deferred destruction and scene activation.
    std::vector<std::function<void()>> end_of_frame_hooks;

private:
    void run_physics_steps();
    void start_components();
    void update_components();
    void end_frame();
    void destroy_now(const std::vector<Object*>& roots);
    const std::vector<Component*>& active_snapshot();

    EngineConfig config_;
    int screen_w_ = 1920, screen_h_ = 1080;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<RenderWorld> render_;
    std::unique_ptr<DrawList> draw_list_;  // filled for a front end that draws

    std::vector<std::unique_ptr<Object>> objects_;
    std::unique_ptr<Scene> persistent_;
    // Live components with an Update or FixedUpdate (or a class the registry does not know), in
    // creation order; nulls compacted at frame end.
    std::vector<Component*> ticking_;
    std::vector<Component*> unstarted_;  // waiting for their Start (classes with a frame call only)
    std::vector<Component*> snapshot_;   // reused by the frame passes
    ChangeStamps::Tick snapshot_liveness_ = ~ChangeStamps::Tick(0);  // what snapshot_ was taken at
    ChangeStamps::Tick start_liveness_ = ~ChangeStamps::Tick(0);     // the last look for Start
    std::vector<Object*> pending_destroy_;
    std::vector<Component*> pending_component_destroy_;
};

template <class T>
T* Engine::find_component() const {
    for (auto& o : objects_)
        if (!o->destroy_pending())
            if (T* t = o->template get_component<T>()) return t;
    return nullptr;
}

}  // namespace hd
