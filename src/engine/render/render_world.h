#pragma once
// The render model: cameras, mesh renderers, lights, render settings and cutaways of the live scenes.
// Data only; a front end that draws is handed what to draw (DrawList) through `draw`.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hd {

class Camera;
class MeshRenderer;
class Light;
class RenderSettings;
class Cutaway;
class DrawList;

class RenderWorld {
public:
    RenderWorld();
    ~RenderWorld();
    // Set by a front end that draws; headless leaves it empty, and no draw list is filled.
    std::function<void(const DrawList&)> draw;
    // A front end that draws saves the next frame it shows to this file, then clears it.
    std::string screenshot_to;

    Camera* main_camera() const;  // first enabled camera on an active object
    // The light and the settings that woke last among the active ones, so switching on a second
    // one (a level's rainy sky) overrides the scene's until it is switched off again.
    Light* main_light() const;
    const RenderSettings& settings() const;  // else the defaults

    // Every awake one, active or not, in the order they woke; the front end skips the inactive.
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Cutaway*>& cutaways() const { return cutaways_; }

    // Changes whenever renderers or cutaways come or go, so a front end that keeps what it
    // worked out from them knows when the lists changed; no two worlds share a value.
    std::uint64_t revision() const { return revision_; }

    // Called by the components as they wake and die.
    void add(Camera* c) { cameras_.push_back(c); }
    void add(MeshRenderer* r) {
        renderers_.push_back(r);
        revise();
    }
    void add(Light* l) { lights_.push_back(l); }
    void add(RenderSettings* s) { settings_.push_back(s); }
    void add(Cutaway* c) {
        cutaways_.push_back(c);
        revise();
    }
    void remove(Camera* c);
    void remove(MeshRenderer* r);
    void remove(Light* l);
    void remove(RenderSettings* s);
    void remove(Cutaway* c);

private:
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<RenderSettings*> settings_;
    std::vector<Cutaway*> cutaways_;
    void revise() { revision_ = ++revisions_; }
    static inline std::uint64_t revisions_ = 0;  // main thread only
    std::uint64_t revision_ = ++revisions_;
};

}  // namespace hd
