#pragma once
// What a frame draws, handed by the engine to a front end as plain data: the main camera's view,
// the sun, the sky and fog, an item per mesh renderer (kept between frames: SceneItems), and the
// UI's pictures and labels in their draw order with their clips. The render pass fills it, and
// only when a front end draws; a front end reads it and the assets it names, never a component,
// so whatever changes drawing has one place to be read from.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "../math.h"
#include "../ui/rect.h"
#include "../ui/text_layout.h"
#include "scene_items.h"

namespace hd {

class AssetLibrary;
class RenderWorld;
class Texture;
class UiSystem;

struct DrawView {  // the main camera's
    Vec3 eye;
    Quat rotation;
    float field_of_view = 60;
    float near_plane = 0.1f, far_plane = 200;
    bool sky = true;  // else cleared to the background colour
    Color background{0, 0, 0, 1};
};

struct DrawLight {             // the main directional light; none lights nothing
    Vec3 direction{0, -1, 0};  // where it travels, unit length
    Color color{0, 0, 0, 1};   // times its intensity
};

struct DrawSky {  // the live render settings' colours and fog
    Color ambient, sky, horizon, ground, fog_color;
    bool fog = false;
    float fog_start = 0, fog_end = 0;
};

enum class UiFill { Horizontal, Vertical, Radial };
enum class UiState { Normal, Hovered, Focused, Pressed };

struct UiDrawItem {
    bool is_text = false;
    Rect rect;         // screen pixels
    Vec2 scale{1, 1};  // screen pixels per reference pixel
    Rect clip;         // the enclosing scroll views'
    Color color;       // its alpha the element's times its groups' opacity
    // An image: its picture (null: a plain rectangle), the shown part, and a widget's state.
    const Texture* texture = nullptr;
    float fill = 1;
    UiFill fill_method = UiFill::Horizontal;
    UiState state = UiState::Normal;
    // A label: its text (the component's own, valid for the frame), its size in reference
    // pixels as its box holds it, and where it sits in the box.
    std::string_view text;
    int font_size = 0;
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Middle;
    bool wrap = true;
};

class DrawList {
public:
    // Fills the list from the live scenes; the scene's items are worked out again only where a
    // stamp moved (SceneItems).
    void build(const RenderWorld& world, const UiSystem& ui, AssetLibrary& assets);

    bool has_view() const { return has_view_; }
    const DrawView& view() const { return view_; }
    const DrawLight& light() const { return light_; }
    const DrawSky& sky() const { return sky_; }
    const SceneItems& scene() const { return scene_; }
    // Moves whenever a scene item changed, so a front end keeps what it worked out while it stays.
    std::uint64_t scene_stamp() const { return scene_stamp_; }
    const std::vector<UiDrawItem>& ui() const { return ui_; }

private:
    void read_view(const RenderWorld& world);
    void read_ui(const UiSystem& ui, AssetLibrary& assets);

    bool has_view_ = false;
    DrawView view_;
    DrawLight light_;
    DrawSky sky_;
    SceneItems scene_;
    std::uint64_t scene_stamp_ = 0;
    std::vector<UiDrawItem> ui_;
    std::unordered_set<std::string> missing_pictures_;  // warned about once
};

}  // namespace hd
