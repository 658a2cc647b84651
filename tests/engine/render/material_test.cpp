/*
 * Checks which material a mesh renderer draws with: the shared one it was given, or the copy that
 * material() makes for it. Pointers are compared to tell sharing from copying, and values to show
 * that the copy starts equal and then parts from its source. The other tests reach materials
 * through property names and files, where a bad name or field is logged and the rest stays usable.
 */
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace hd::test {
namespace {

class MaterialTest : public EngineTest {
protected:
    // The fields are filled in before add() takes ownership; from then on the returned pointer is
    // the one to use.
    Material* shared() {
        auto m = std::make_unique<Material>();
        m->name = "Wall";
        m->color = {0.2f, 0.4f, 0.6f, 1};
        m->main_texture_offset = {0.1f, 0.2f};
        return engine->assets().add(std::move(m));
    }
    MeshRenderer* renderer(const std::string& name, Material* m) {
        auto* r = engine->create_object(name)->add_component<MeshRenderer>();
        r->set_shared_material(m);
        return r;
    }
};

TEST_F(MaterialTest, OwnCopyLeavesTheSharedMaterialAlone) {
    Material* wall = shared();
    MeshRenderer* a = renderer("A", wall);
    MeshRenderer* b = renderer("B", wall);

    Material* own = a->material();
    // Fatal on purpose: if both were one material, the writes below would change the wall itself.
    ASSERT_NE(own, wall);
    EXPECT_EQ(own->color, wall->color);  // starts as a copy
    EXPECT_EQ(own->main_texture_offset, wall->main_texture_offset);
    own->color = {1, 0, 0, 1};
    own->set_texture_offset("_MainTex", {0.5f, 0});

    EXPECT_EQ(a->material(), own);  // one copy, made on the first call
    EXPECT_EQ(a->drawn_material(), own);
    EXPECT_EQ(a->shared_material(), wall);
    EXPECT_EQ(wall->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(wall->get_texture_offset("_MainTex"), (Vec2{0.1f, 0.2f}));
    EXPECT_EQ(b->drawn_material(), wall);
    EXPECT_FALSE(b->has_own_material());

    // A new shared material replaces the copy.
    a->set_shared_material(wall);
    // The material set is the one the renderer already had as shared, so setting an equal pointer
    // must still drop the copy. The old copy's pointer is not used after this.
    EXPECT_EQ(a->drawn_material(), wall);
}

TEST_F(MaterialTest, RendererWithoutMaterialStillGivesItsOwn) {
    MeshRenderer* r = renderer("Bare", nullptr);
    // Asked before material(), since that call makes the copy and would end the bare state.
    EXPECT_EQ(r->drawn_material(), nullptr);
    ASSERT_NE(r->material(), nullptr);
    EXPECT_EQ(r->material()->color, Color{});
}

TEST_F(MaterialTest, TextureOffsetAndScaleByPropertyName) {
    Material* m = shared();
    m->set_texture_offset("_MainTex", {0.25f, -1});
    m->set_texture_scale("_MainTex", {3, 2});
    EXPECT_EQ(m->main_texture_offset, (Vec2{0.25f, -1}));
    EXPECT_EQ(m->get_texture_scale("_MainTex"), (Vec2{3, 2}));

    LogCapture log;
    m->set_texture_offset("_BumpMap", {9, 9});
    EXPECT_EQ(m->get_texture_offset("_MainTex"), (Vec2{0.25f, -1}));
    // The write of {9, 9} went nowhere, so an unknown property reads as zero and the main texture
    // keeps its offset.
    EXPECT_EQ(m->get_texture_offset("_BumpMap"), (Vec2{0, 0}));
    EXPECT_TRUE(log.contains("no texture property \"_BumpMap\""));
}

TEST_F(MaterialTest, LoadsFromItsFileWithTextureByName) {
    Material* m = engine->assets().get<Material>("Painted");
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->color.r, 0x33 / 255.f, 1e-5);
    EXPECT_NEAR(m->color.b, 0x99 / 255.f, 1e-5);
    EXPECT_EQ(m->main_texture_scale, (Vec2{2, 4}));
    ASSERT_NE(m->main_texture, nullptr);
    EXPECT_EQ(m->main_texture, engine->assets().get<Texture>("red"));
}

TEST_F(MaterialTest, BadFieldsAreReportedAndTheRestIsKept) {
    LogCapture log;
    Material* m = engine->assets().get<Material>("Faulty");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->main_texture_offset, (Vec2{0.5f, 0.25f}));
    EXPECT_EQ(m->color, Color{});
    EXPECT_TRUE(log.contains("Faulty.json: /color: expected a colour"));
    EXPECT_TRUE(log.contains("Faulty.json: /shininess: Material has no field \"shininess\""));

    std::string why;
    EXPECT_EQ(engine->assets().get<Material>("Missing", &why), nullptr);
    EXPECT_NE(why.find("materials/Missing.json: no such material file"), std::string::npos) << why;
}

}  // namespace
}  // namespace hd::test
