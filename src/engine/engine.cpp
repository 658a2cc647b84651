#include "engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <unordered_set>

#include "anim/animation_system.h"
#include "assets.h"
#include "audio/audio_system.h"
#include "engine_call.h"
#include "game_hold.h"
#include "input/input_system.h"
#include "log.h"
#include "main_thread.h"
#include "object.h"
#include "physics/physics_world.h"
#include "prefs.h"
#include "registry.h"
#include "render/draw_list.h"
#include "render/render_types.h"
#include "render/render_world.h"
#include "scene.h"
#include "scene_manager.h"
#include "transform.h"
#include "ui/ui_system.h"

namespace hd {

namespace {
Engine* g_engine = nullptr;

// Whether the component's class has that frame call; a class the registry does not know may.
bool has_call(const Component* c, bool TypeInfo::*call) { return !c->type() || c->type()->*call; }
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    screen_w_ = config_.screen_width;
    screen_h_ = config_.screen_height;
    assets_ = std::make_unique<AssetLibrary>(config_.assets_dir);
    assets_->set_cache_dir(config_.cache_dir);
    add_animation_loaders(*assets_);
    add_audio_loaders(*assets_);
    add_render_loaders(*assets_);
    prefs_ =
        std::make_unique<Prefs>(config_.data_dir.empty() ? std::filesystem::path() : config_.data_dir / "prefs.db");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->persistent = true;
    scenes_ = std::make_unique<SceneManager>(*this);
    scenes_->wait_for_parse = config_.headless;
    physics_ = std::make_unique<PhysicsWorld>();
    animation_ = std::make_unique<AnimationSystem>();
    audio_ = std::make_unique<AudioSystem>();
    input_ = std::make_unique<InputSystem>();
    ui_ = std::make_unique<UiSystem>();
    render_ = std::make_unique<RenderWorld>();
    draw_list_ = std::make_unique<DrawList>();
}

Engine::~Engine() {
    // Scene objects first (their OnDisable / OnDestroy may still use the systems), then the rest.
    destroy_scene_objects(scenes_->active());
    destroy_scene_objects(persistent_.get());
    objects_.clear();
    scenes_.reset();
    prefs_->commit();
    g_engine = nullptr;
}

Engine& Engine::get() {
    assert(g_engine);
    return *g_engine;
}

Engine* Engine::current() { return g_engine; }

// The frame. Every pass works on a snapshot of its list: what a call changes takes effect in
// the next pass, and destruction waits for the end of the frame.
void Engine::frame(double real_dt) {
    if (double was = time.time_scale; time.clamp_scale()) {
        char line[96];
        std::snprintf(line, sizeof line, "Time.timeScale %g is out of range; clamped to %g", was, time.time_scale);
        Log::warning(line);
    }
    // What stands in front of the game (a full-screen advert) holds it, as a phone puts a game
    // behind one: the scenes' passes and the game's clocks wait; the hand-over from workers,
    // input, sound and drawing go on.
    const bool game_runs = !GameHold::get().held();
    time.begin_frame(real_dt, !game_runs);
    scheduler.frame = time.frame_count;
    MainThreadQueue::get().run_posted();  // 0. what workers handed over
    input_->begin_frame();                // 1. input
    if (game_runs) {
        run_physics_steps();                                                 // 2. FixedUpdate, world step, triggers
        start_components();                                                  // 3. Start
        update_components();                                                 // 4. Update
        scheduler.run_due(time.time, time.unscaled_time, time.frame_count);  // 5. routines, delayed calls
        animation_->sample(time.delta_time);                                 // 6. animation and its events
    }
    audio_->update();
    ui_->layout();  // 7. render
    if (render_->draw) {
        draw_list_->build(*render_, *ui_, *assets_);
        render_->draw(*draw_list_);
    }
    end_frame();  // 8. destruction, scene activation, saves
}

void Engine::run_physics_steps() {
    const double dt = time.fixed_delta_time;
    for (int steps = 0; time.fixed_time + dt <= time.time + 1e-9; ++steps) {
        if (steps == Time::kMaxPhysicsStepsPerFrame) {  // behind by more than a frame can catch up
            time.fixed_time = time.time;
            break;
        }
        time.fixed_time += dt;
        for (Component* c : active_snapshot())
            if (c->started_ && has_call(c, &TypeInfo::has_fixed_update))
                guard_call(c->type_name(), "FixedUpdate", [c] { c->FixedUpdate(); });
        physics_->step(dt);
    }
}

void Engine::start_components() {
    // Components that cannot start yet (inactive, disabled) stay in the list for a later frame;
    // while no component came, went or was switched, none of them can start.
    if (start_liveness_ == ChangeStamps::liveness()) return;
    start_liveness_ = ChangeStamps::liveness();
    std::vector<Component*> todo;
    std::vector<Component*> waiting;
    for (Component* c : unstarted_) {
        if (!c || c->started_) continue;
        (c->is_active_and_enabled() ? todo : waiting).push_back(c);
    }
    unstarted_ = std::move(waiting);
    for (Component* c : todo) {
        if (!c->alive() || c->started_) continue;
        if (!c->is_active_and_enabled()) {
            unstarted_.push_back(c);
            continue;
        }
        c->started_ = true;
        guard_call(c->type_name(), "Start", [c] { c->Start(); });
    }
}

void Engine::update_components() {
    for (Component* c : active_snapshot())
        if (c->started_ && has_call(c, &TypeInfo::has_update))
            guard_call(c->type_name(), "Update", [c] { c->Update(); });
}

// Copied before the pass runs, so calls made during it change only the next pass.
// Destruction waits for the end of the frame, so the pointers stay valid meanwhile.
const std::vector<Component*>& Engine::active_snapshot() {
    if (snapshot_liveness_ == ChangeStamps::liveness()) return snapshot_;
    snapshot_liveness_ = ChangeStamps::liveness();
    snapshot_.clear();
    for (Component* c : ticking_)
        if (c && c->is_active_and_enabled()) snapshot_.push_back(c);
    return snapshot_;
}

void Engine::end_frame() {
    const bool destroying = !pending_destroy_.empty() || !pending_component_destroy_.empty();
    // Destruction may queue more (OnDestroy destroying others): run until none is left.
    while (!pending_destroy_.empty() || !pending_component_destroy_.empty()) {
        auto comps = std::move(pending_component_destroy_);
        pending_component_destroy_.clear();
        for (Component* c : comps) {
            Object* o = c->object();
            auto& list = o->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it == list.end()) continue;
            c->retire();
            untrack(c);
            list.erase(std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
        }
        auto objs = std::move(pending_destroy_);
        pending_destroy_.clear();
        destroy_now(objs);
    }
    std::erase(ticking_, nullptr);
    std::erase(unstarted_, nullptr);
    const bool replaced = scenes_->end_of_frame();
    // The laid-out UI points at objects: after any died, lay it out again, so what reads it
    // before the next frame's layout (the advert overlay) never meets a dead one.
    if (destroying || replaced) ui_->layout();
    prefs_->commit();
    for (auto& hook : end_of_frame_hooks) hook();
}

Object* Engine::create_object(const std::string& name, Transform* parent, Scene* scene) {
    auto owned = std::make_unique<Object>(name);
    Object* o = owned.get();
    objects_.push_back(std::move(owned));
    o->add_component(std::make_unique<Transform>());
    if (parent) {
        o->scene_ = parent->object()->scene_;
        o->transform_->parent_ = parent;
        parent->children_.push_back(o->transform_);
    } else {
        o->scene_ = scene ? scene : scenes_->active();
        o->scene_->roots.push_back(o);
    }
    if (!loading) o->refresh_active(true);
    return o;
}

void Engine::activate_roots(const std::vector<Object*>& roots) {
    for (Object* r : roots)
        if (r->alive()) r->refresh_active(true);
}

void Engine::destroy(Object* o) {
    if (!o || o->destroy_pending_) return;
    o->destroy_pending_ = true;
    pending_destroy_.push_back(o);
}

void Engine::destroy(Component* c) {
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        // An object's transform goes only with its object: a caller meaning the object is wrong.
        assert(false && "Destroy(Transform): destroy the object instead");
        Log::error("Destroy: the Transform of " + c->object()->path() +
                   " goes only with its object; destroy the object");
        return;
    }
    pending_component_destroy_.push_back(c);
}

void Engine::dont_destroy_on_load(Object* o) {
    if (!o) return;
    while (o->transform()->parent()) o = o->transform()->parent()->object();  // the whole tree goes
    if (o->scene_ == persistent_.get()) return;
    auto& roots = o->scene_->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), o), roots.end());
    persistent_->roots.push_back(o);
    std::vector<Transform*> stack{o->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->object()->scene_ = persistent_.get();
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

void Engine::destroy_now(const std::vector<Object*>& roots) {
    // Children first; calls go out while the trees still stand.
    std::vector<Object*> order;
    std::unordered_set<const void*> dying;  // a root may also lie inside another root's tree
    for (Object* root : roots) {
        std::vector<Object*> stack{root};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            if (!dying.insert(o).second) continue;
            order.push_back(o);
            for (Transform* c : o->transform()->children()) stack.push_back(c->object());
        }
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Object* o = *it;
        o->destroy_pending_ = true;
        // Every component sleeps before any is told of its end: OnDestroy may look at its siblings.
        for (auto& c : o->components_) c->sleep(true);
        o->active_in_hierarchy_ = false;
        for (auto& c : o->components_) c->retire();
    }
    for (Object* root : roots) {
        if (Transform* p = root->transform()->parent()) {
            auto& sib = p->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), root->transform()), sib.end());
        } else if (root->scene_) {
            auto& rs = root->scene_->roots;
            rs.erase(std::remove(rs.begin(), rs.end(), root), rs.end());
        }
    }
    for (Object* o : order)
        for (auto& c : o->components_) dying.insert(c.get());
    auto gone = [&](Component* c) { return c && dying.count(c); };
    // A tree destroyed now (a scene replaced) may also wait in the end-of-frame lists.
    std::erase_if(pending_destroy_, [&](Object* o) { return dying.count(o) != 0; });
    std::erase_if(pending_component_destroy_, gone);
    std::replace_if(ticking_.begin(), ticking_.end(), gone, nullptr);
    std::replace_if(unstarted_.begin(), unstarted_.end(), gone, nullptr);
    ChangeStamps::liveness_changed();
    ui_->clear_layout();
    std::erase_if(objects_, [&](const std::unique_ptr<Object>& p) { return dying.count(p.get()) != 0; });
}

void Engine::destroy_scene_objects(Scene* s) {
    if (!s) return;
    auto roots = s->roots;
    destroy_now(roots);
    s->roots.clear();
    std::erase(ticking_, nullptr);
    std::erase(unstarted_, nullptr);
}

Object* Engine::find(const std::string& path) const {
    std::string_view p = path;
    if (!p.empty() && p[0] == '/') p.remove_prefix(1);
    auto slash = p.find('/');
    std::string_view root = p.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
    for (Scene* s : {scenes_->active(), persistent_.get()}) {
        if (!s) continue;
        for (Object* r : s->roots) {
            if (r->name != root || r->destroy_pending()) continue;
            if (rest.empty()) return r;
            if (Transform* t = r->transform()->find(rest)) return t->object();
        }
    }
    return nullptr;
}

Component* Engine::find_component(const TypeInfo* t) const {
    for (auto& o : objects_)
        if (!o->destroy_pending())
            if (Component* c = o->get_component(t)) return c;
    return nullptr;
}

void Engine::track(Component* c) {
    // A class without Start, Update or FixedUpdate has nothing the passes could call.
    const bool ticks = has_call(c, &TypeInfo::has_update) || has_call(c, &TypeInfo::has_fixed_update);
    if (ticks) ticking_.push_back(c);
    if (ticks || has_call(c, &TypeInfo::has_start)) unstarted_.push_back(c);
    ChangeStamps::liveness_changed();
}

void Engine::untrack(Component* c) {
    auto it = std::find(ticking_.begin(), ticking_.end(), c);
    if (it != ticking_.end()) *it = nullptr;
    std::replace(unstarted_.begin(), unstarted_.end(), c, static_cast<Component*>(nullptr));
    ChangeStamps::liveness_changed();
}

}  // namespace hd
