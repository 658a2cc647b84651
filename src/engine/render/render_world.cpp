/*
 * Keeps the lists of awake render components and picks the camera, light and settings in force.
 * Components are appended and erased without reordering, so list order is wake order, and the
 * searches rely on it: the camera is looked for from the front, light and settings from the back.
 */
#include "render_world.h"

#include <algorithm>

#include "camera.h"
#include "cutaway.h"
#include "light.h"
#include "mesh_renderer.h"

namespace hd {

RenderWorld::RenderWorld() = default;
RenderWorld::~RenderWorld() = default;

namespace {
template <class T>
T* first_live(const std::vector<T*>& list) {
    for (T* t : list)
        if (t->is_active_and_enabled()) return t;
    return nullptr;
}
// The one that woke last: a level's own weather or light, switched on, wins over the scene's.
template <class T>
T* last_live(const std::vector<T*>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->is_active_and_enabled()) return *it;
    return nullptr;
}
template <class T>
void erase(std::vector<T*>& list, T* t) {
    // remove shifts the survivors forward in their old order; a pointer that is not in the list
    // changes nothing.
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
}
}  // namespace

Camera* RenderWorld::main_camera() const { return first_live(cameras_); }
Light* RenderWorld::main_light() const { return last_live(lights_); }

const RenderSettings& RenderWorld::settings() const {
    // Static, so the reference handed out for the defaults outlives the call.
    static const RenderSettings defaults;
    const RenderSettings* s = last_live(settings_);
    return s ? *s : defaults;
}

void RenderWorld::remove(Camera* c) { erase(cameras_, c); }
void RenderWorld::remove(MeshRenderer* r) {
    erase(renderers_, r);
    revise();
}
void RenderWorld::remove(Light* l) { erase(lights_, l); }
void RenderWorld::remove(RenderSettings* s) { erase(settings_, s); }
void RenderWorld::remove(Cutaway* c) {
    erase(cutaways_, c);
    revise();
}

}  // namespace hd
