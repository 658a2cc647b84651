/*
 * Fills the draw list from the live scene, one step after another: scene items, then view, light
 * and sky, then UI. The scene stamp moves only when the refresh reports a change, while the view,
 * light, sky and UI are read anew on each build.
 */
#include "draw_list.h"

#include "../transform.h"
#include "camera.h"
#include "light.h"
#include "render_world.h"

namespace hd {

void DrawList::build(const RenderWorld& world, const UiSystem& ui, AssetLibrary& assets) {
    if (scene_.refresh(world)) ++scene_stamp_;
    read_view(world);
    // Needs the eye that read_view has just stored; without a main camera this step is skipped.
    if (has_view_) scene_.cut_away_from(view_.eye);
    read_ui(ui, assets);
}

void DrawList::read_view(const RenderWorld& world) {
    const Camera* cam = world.main_camera();
    has_view_ = cam != nullptr;
    // Resetting first keeps a vanished camera's values from lingering.
    view_ = {};
    if (cam) {
        const Transform* t = cam->transform();
        view_.eye = t->position();
        view_.rotation = t->rotation();
        view_.field_of_view = cam->field_of_view;
        view_.near_plane = cam->near_clip_plane;
        view_.far_plane = cam->far_clip_plane;
        view_.sky = cam->clear_flags == CameraClear::Sky;
        view_.background = cam->background_color;
    }
    light_ = {};
    if (const Light* sun = world.main_light()) {
        light_.direction = sun->direction().normalized();
        // Not clamped: red 0.8 at intensity 1.5 gives 1.2.
        light_.color = {sun->color.r * sun->intensity, sun->color.g * sun->intensity, sun->color.b * sun->intensity, 1};
    }
    const RenderSettings& rs = world.settings();
    sky_ = {rs.ambient_light, rs.sky_color, rs.horizon_color, rs.ground_color,
            rs.fog_color,     rs.fog,       rs.fog_start,     rs.fog_end};
}

}  // namespace hd
