/*
 * Checks that a cache of draw entries follows the scene without redoing work. The fixture loads a
 * small scene and refreshes the cache once, so a test starts from an up-to-date state. A test then
 * changes the scene through setters, the registry or plain member writes and refreshes again: the
 * returned flag tells whether anything changed, and an entry's seen value tells whether that entry
 * was worked out anew. The renderer pointers belong to the loaded scene and have to be fetched
 * again after a reload.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/scene_items.h"
#include "engine/value.h"
#include "support/engine_fixture.h"

namespace hd {
namespace {

// A house of a wall and a roof, and a lamp beside it; the cache is refreshed once a frame, as
// the renderer does.
class SceneItemsTest : public test::EngineTest {
protected:
    // Also called by hand in the middle of a test, so it replaces the cache and both pointers
    // instead of relying on a new fixture. In the world the wall starts at (1,0,0) + (0,1,0) =
    // (1,1,0).
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(load_text(R"({ "objects": [
            { "name": "House", "transform": { "position": [1, 0, 0] }, "children": [
                { "name": "Wall", "transform": { "position": [0, 1, 0] },
                  "components": [ { "type": "MeshRenderer", "primitive": "box", "material": "Painted" } ] },
                { "name": "Roof", "components": [ { "type": "MeshRenderer", "primitive": "plane", "material": "Painted" } ] } ] },
            { "name": "Lamp", "transform": { "position": [0, 0, 4] },
              "components": [ { "type": "MeshRenderer", "primitive": "sphere" } ] } ] })")
                        .empty());
        wall = renderer("/House/Wall");
        lamp = renderer("/Lamp");
        cache = SceneItems{};
        // The first refresh fills the empty cache and reports a change; later ones are measured
        // against this state.
        EXPECT_TRUE(cache.refresh(engine->render()));
    }
    Object* find(const std::string& path) { return engine->find(path); }
    MeshRenderer* renderer(const std::string& path) { return find(path)->get_component<MeshRenderer>(); }
    // Looks an entry up by its renderer, so tests do not depend on the order of the items. The
    // result refers into the cache, which is why tests copy seen before they refresh again.
    const DrawItem& entry(const MeshRenderer* r) {
        for (const auto& e : cache.items())
            if (e.renderer == r) return e;
        ADD_FAILURE() << "no entry for " << r->object()->path();
        return cache.items().front();
    }
    // The world position is the fourth column of the model matrix, rows 0 to 2.
    static Vec3 place(const DrawItem& e) { return {e.model.at(0, 3), e.model.at(1, 3), e.model.at(2, 3)}; }
    // Writes a field by name, as scene data does, bypassing the typed setters. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    static void set_field(void* self, const TypeInfo* type, const char* name, const Value& v) {
        ASSERT_NE(type->field(name), nullptr) << name;
        ASSERT_TRUE(type->field(name)->set(self, v)) << name;
    }

    SceneItems cache;
    MeshRenderer* wall = nullptr;
    MeshRenderer* lamp = nullptr;
};

TEST_F(SceneItemsTest, AStillSceneIsNotWorkedOutAgain) {
    const auto seen = entry(wall).seen;
    EXPECT_EQ(place(entry(wall)), (Vec3{1, 1, 0}));
    EXPECT_TRUE(entry(wall).drawn);
    for (int i = 0; i < 3; ++i) {
        frames(1);
        EXPECT_FALSE(cache.refresh(engine->render()));
    }
    // The same seen value means the entry was left alone, not rebuilt with equal contents.
    EXPECT_EQ(entry(wall).seen, seen);
    // Writing the values it already has changes nothing either.
    find("/House")->transform()->set_local_position({1, 0, 0});
    find("/House")->set_active(true);
    EXPECT_FALSE(cache.refresh(engine->render()));
}

TEST_F(SceneItemsTest, EveryWayOfMovingHidingOrRepaintingTheWallIsSeen) {
    using Check = std::function<void(const DrawItem&)>;
    // Compared with a tolerance because a rotation leaves small rounding errors.
    auto at = [](Vec3 p) -> Check {
        return [p](const DrawItem& e) { EXPECT_NEAR((place(e) - p).length(), 0, 1e-5f); };
    };
    auto hidden = [](const DrawItem& e) { EXPECT_FALSE(e.drawn); };
    const TypeInfo* transform_type = Registry::global().of<Transform>();
    const TypeInfo* renderer_type = Registry::global().of<MeshRenderer>();
    struct Case {
        const char* what;
        std::function<void()> change;
        Check check;
    };
    // The changes reach wall through the fixture when they run, so they use the pointer fetched by
    // the latest SetUp, not one from a scene already torn down.
    const Case cases[] = {
        {"the house moved",
         [&] {
             find("/House")->transform()->set_local_position({1, 0, 5});
         },
         at({1, 1, 5})},
        {"the house moved by the registry, as the driver and scene files do",
         [&] {
             set_field(find("/House")->transform(), transform_type, "localPosition", Value::of(Vec3{2, 0, 0}));
         },
         at({2, 1, 0})},
        {"the wall placed in the world",
         [&] {
             find("/House/Wall")->transform()->set_position({0, 3, 0});
         },
         at({0, 3, 0})},
        {"the house turned",
         [&] {
             // A quarter turn about z takes the wall's local (0,1,0) to (-1,0,0); with the house
             // at (1,0,0) it lands on the origin.
             find("/House")->transform()->set_local_euler({0, 0, 90});
         },
         at({0, 0, 0})},
        {"the wall scaled by the registry",
         [&] {
             set_field(find("/House/Wall")->transform(), transform_type, "localScale", Value::of(Vec3{2, 2, 2}));
         },
         [](const DrawItem& e) { EXPECT_FLOAT_EQ(e.model.at(0, 0), 2); }},
        {"the wall hung under the lamp",
         [&] { find("/House/Wall")->transform()->set_parent(find("/Lamp")->transform()); }, at({0, 1, 4})},
        {"the house switched off", [&] { find("/House")->set_active(false); }, hidden},
        {"the renderer disabled", [&] { wall->set_enabled(false); }, hidden},
        {"its own copy made see-through",
         [&] {
             wall->material()->color = {1, 1, 1, 0};
         },
         hidden},
        {"its own copy recoloured",
         [&] {
             wall->material()->color = {1, 0, 0, 1};
         },
         [](const DrawItem& e) {
             EXPECT_EQ(e.looks.color, (Color{1, 0, 0, 1}));
         }},
        {"the shared material written directly",
         [&] {
             // This is a plain assignment to a material that the roof uses too, with no call on
             // the renderer to announce it.
             wall->shared_material()->main_texture_offset = {0.5f, 0};
         },
         [](const DrawItem& e) {
             EXPECT_EQ(e.looks.offset, (Vec2{0.5f, 0}));
         }},
        {"the material taken away", [&] { wall->set_shared_material(nullptr); },
         [](const DrawItem& e) { EXPECT_FALSE(e.looks.has_material); }},
        {"the primitive changed by the registry",
         [&] { set_field(static_cast<void*>(wall), renderer_type, "primitive", Value::of(std::string("sphere"))); },
         [](const DrawItem& e) { EXPECT_EQ(e.primitive, Primitive::Sphere); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test body runs between gtest's own SetUp and TearDown, so tearing down first keeps
        // the calls paired and gives each case an unchanged scene.
        TearDown();
        SetUp();
        const auto lamp_seen = entry(lamp).seen;
        frames(1);
        // A still frame must report nothing, so the change reported below can only come from this
        // case.
        EXPECT_FALSE(cache.refresh(engine->render()));
        c.change();
        frames(1);
        EXPECT_TRUE(cache.refresh(engine->render()));
        c.check(entry(wall));
        EXPECT_EQ(entry(lamp).seen, lamp_seen) << "the lamp, which did not change, was worked out again";
        EXPECT_FALSE(cache.refresh(engine->render())) << "the change was seen twice";
    }
}

TEST_F(SceneItemsTest, ShownAgainAfterBeingHiddenItIsWhereItWasMovedMeanwhile) {
    find("/House")->set_active(false);
    // Brings the cache up to date while the house is off, so the move happens when the wall's
    // entry is already hidden.
    cache.refresh(engine->render());
    find("/House")->transform()->set_local_position({0, 0, 0});
    find("/House")->set_active(true);
    EXPECT_TRUE(cache.refresh(engine->render()));
    EXPECT_TRUE(entry(wall).drawn);
    EXPECT_EQ(place(entry(wall)), (Vec3{0, 1, 0}));
}

TEST_F(SceneItemsTest, RenderersThatComeAndGoChangeTheEntries) {
    Object* extra = engine->create_object("Extra", find("/House")->transform());
    extra->add_component<MeshRenderer>();
    EXPECT_TRUE(cache.refresh(engine->render()));
    // Wall, roof, lamp and the new object. Extra has no position of its own, so it sits at the
    // house's (1,0,0).
    EXPECT_EQ(cache.items().size(), 4u);
    EXPECT_EQ(place(entry(extra->get_component<MeshRenderer>())), (Vec3{1, 0, 0}));
    // The wall, the roof and Extra go with their parent, so wall must not be followed after this;
    // the lamp stands outside the house and stays.
    engine->destroy(find("/House"));
    frames(1);
    EXPECT_TRUE(cache.refresh(engine->render()));
    ASSERT_EQ(cache.items().size(), 1u);
    EXPECT_EQ(cache.items()[0].renderer, lamp);
}

}  // namespace
}  // namespace hd
