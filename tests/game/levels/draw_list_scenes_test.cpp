// The draw list the engine hands a front end holds what the real scenes show: the house's items
// and its camera in the gameplay scene, the menu's labels and pictures, and a change to either
// reaches the list, with the scene's stamp moving only when an item changed.
#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/levels/house_scene.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

class DrawListScenes : public HouseScene {
protected:
    void SetUp() override {
        HouseScene::SetUp();
        engine->render().draw = [this](const DrawList& l) { list = &l; };
    }
    const DrawItem* item_of(const Object* o) const {
        for (const DrawItem& e : list->scene().items())
            if (e.renderer->object() == o) return &e;
        return nullptr;
    }
    const UiDrawItem* label(std::string_view text) const {
        for (const UiDrawItem& d : list->ui())
            if (d.is_text && d.text == text) return &d;
        return nullptr;
    }
    const DrawList* list = nullptr;
};

TEST_F(DrawListScenes, TheHouseIsInTheListAndItsChangesReachIt) {
    Prefab_Data::GamePlay_Demo1_Set(3);
    for (auto& p : load(0)) ADD_FAILURE() << p;
    frames(2);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->has_view());
    EXPECT_EQ(list->scene().items().size(), engine->render().renderers().size());
    // Everything drawn is on an active object with its renderer enabled, and the house shows.
    std::size_t drawn = 0;
    for (const DrawItem& e : list->scene().items()) {
        if (!e.drawn) continue;
        ++drawn;
        EXPECT_TRUE(e.renderer->is_active_and_enabled()) << e.renderer->object()->path();
    }
    EXPECT_GT(drawn, 100u) << "the house's walls, floors and furniture";

    // A wall-sized piece that stands still: the first drawn opaque primitive with a material.
    const DrawItem* wall = nullptr;
    for (const DrawItem& e : list->scene().items())
        if (e.drawn && !e.has_mesh && e.looks.has_material && e.looks.color.a > 0.99f) {
            wall = &e;
            break;
        }
    ASSERT_TRUE(wall);
    Object* wall_object = wall->renderer->object();
    MeshRenderer* renderer = wall_object->get_component<MeshRenderer>();

    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void(const DrawItem&)> check;
    };
    const Case cases[] = {
        {"recoloured",
         [&] {
             renderer->material()->color = {0.1f, 0.9f, 0.2f, 1};
         },
         [](const DrawItem& e) {
             EXPECT_TRUE(e.drawn);
             EXPECT_EQ(e.looks.color, (Color{0.1f, 0.9f, 0.2f, 1}));
         }},
        {"moved",
         [&] {
             wall_object->transform()->set_position({40, 5, 40});
         },
         [](const DrawItem& e) {
             EXPECT_NEAR((e.centre - Vec3{40, 5, 40}).length(), 0, 1e-4f);
         }},
        {"hidden", [&] { wall_object->set_active(false); }, [](const DrawItem& e) { EXPECT_FALSE(e.drawn); }},
        {"shown again", [&] { wall_object->set_active(true); }, [](const DrawItem& e) { EXPECT_TRUE(e.drawn); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto stamp = list->scene_stamp();
        c.change();
        frames(1);
        EXPECT_NE(list->scene_stamp(), stamp);
        const DrawItem* now = item_of(wall_object);
        ASSERT_TRUE(now);
        c.check(*now);
    }
}

TEST_F(DrawListScenes, TheMenusLabelsAndPicturesAreInTheListInDrawOrder) {
    for (auto& p : engine->scenes().load_now("Menu")) ADD_FAILURE() << p;
    seconds(1);
    ASSERT_TRUE(list);
    // Standing still, the menu's scene keeps its stamp: kept frames skip its work.
    const auto stamp = list->scene_stamp();
    frames(3);
    EXPECT_EQ(list->scene_stamp(), stamp);

    // Every shown label of the UI is in the list, in the layout's order, and every picture.
    std::vector<const Text*> shown;
    std::size_t pictures = 0, listed_pictures = 0;
    for (const UiNode& n : engine->ui().nodes()) {
        if (auto* img = dynamic_cast<const Image*>(n.graphic);
            img && !img->picture.empty() && n.clip.w > 0 && n.clip.h > 0 && n.alpha * img->color.a > 0.002f)
            ++pictures;
        if (auto* t = dynamic_cast<const Text*>(n.graphic);
            t && !t->text.empty() && n.clip.w > 0 && n.clip.h > 0 && n.alpha * t->color.a > 0.002f)
            shown.push_back(t);
    }
    for (const UiDrawItem& d : list->ui()) listed_pictures += d.texture != nullptr;
    EXPECT_GT(pictures, 0u);
    EXPECT_EQ(listed_pictures, pictures);
    ASSERT_FALSE(shown.empty());
    std::vector<std::string_view> listed;
    for (const UiDrawItem& d : list->ui())
        if (d.is_text) listed.push_back(d.text);
    ASSERT_EQ(listed.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(listed[i], shown[i]->text) << i;

    // A label hidden leaves the list; one recoloured shows its colour there.
    Text* first = const_cast<Text*>(shown.front());
    const std::string words = first->text;
    first->color = {0.2f, 0.3f, 0.4f, 1};
    frames(1);
    ASSERT_TRUE(label(words));
    EXPECT_EQ(label(words)->color, (Color{0.2f, 0.3f, 0.4f, first->color.a}));
    const std::size_t with_it = list->ui().size();
    first->object()->set_active(false);
    frames(1);
    EXPECT_LT(list->ui().size(), with_it);
}

}  // namespace
}  // namespace hd::test
