/*
 * Loads small scenes from inline JSON and checks what the render side makes of them: which camera,
 * light and look settings are in force, how a bad primitive is reported, and which eye positions a
 * cutaway hides from. The scene tests share one path: load_text, then often a change through the
 * engine, then a fresh question to the render side. One test needs no engine and walks the
 * built-in meshes triangle by triangle.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/cutaway.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "support/engine_fixture.h"

namespace hd::test {
namespace {

using RenderModelTest = EngineTest;

TEST_F(RenderModelTest, MainCameraIsTheFirstEnabledOnAnActiveObject) {
    ASSERT_TRUE(load_text(R"({ "objects": [
        { "name": "Off", "active": false, "components": [ { "type": "Camera", "fov": 30 } ] },
        { "name": "Disabled", "components": [ { "type": "Camera", "enabled": false, "fov": 40 } ] },
        { "name": "Player", "components": [ { "type": "Camera", "fov": 75, "near": 0.05, "far": 80 } ] },
        { "name": "Spare", "components": [ { "type": "Camera", "fov": 90 } ] } ] })")
                    .empty());
    ASSERT_NE(Camera::main(), nullptr);
    // Off is skipped for its inactive object and Disabled for its own flag, so Player, third in
    // the file, is the first that counts.
    EXPECT_EQ(Camera::main()->field_of_view, 75);
    EXPECT_FLOAT_EQ(Camera::main()->near_clip_plane, 0.05f);

    // Disabled stands before Player in the scene, so it takes over although it was enabled later.
    // Lights differ: there the latest one switched on wins.
    engine->find("/Disabled")->get_component<Camera>()->set_enabled(true);
    EXPECT_EQ(Camera::main()->field_of_view, 40);
    engine->destroy(engine->find("/Disabled"));
    engine->destroy(engine->find("/Player"));
    frames(1);
    EXPECT_EQ(Camera::main()->field_of_view, 90);
    engine->find("/Spare")->set_active(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderModelTest, SceneFilesNameTheirPrimitivesAndMaterials) {
    auto errors = load_text(R"({ "objects": [
        { "name": "Ball", "components": [ { "type": "MeshRenderer", "primitive": "sphere", "material": "Painted" } ] },
        { "name": "Bad", "components": [ { "type": "MeshRenderer", "primitive": "cube" } ] },
        { "name": "Sun", "transform": { "rotation": [90, 0, 0] },
          "components": [ { "type": "Light", "color": "#ffeedd", "intensity": 0.8 } ] },
        { "name": "Look", "components": [ { "type": "RenderSettings", "ambientLight": [0.1, 0.2, 0.3], "fog": false } ] } ] })");
    ASSERT_EQ(errors.size(), 1u);
    // The path counts from zero: /objects/1/components/0 is the first component of Bad, the second
    // object.
    EXPECT_NE(errors[0].find("/objects/1/components/0/primitive: expected one of box, plane, sphere, capsule, "
                             "cylinder, frustum, quad, found \"cube\""),
              std::string::npos)
        << errors[0];

    auto* ball = engine->find("/Ball")->get_component<MeshRenderer>();
    EXPECT_EQ(ball->primitive(), Primitive::Sphere);
    ASSERT_NE(ball->shared_material(), nullptr);
    EXPECT_EQ(ball->shared_material()->name, "Painted");
    // Ball and Bad are both counted: a wrong primitive name costs an error message, not the
    // renderer.
    EXPECT_EQ(engine->render().renderers().size(), 2u);

    Light* sun = engine->render().main_light();
    ASSERT_NE(sun, nullptr);
    EXPECT_FLOAT_EQ(sun->intensity, 0.8f);
    EXPECT_NEAR(sun->direction().y, -1, 1e-5);  // tilted 90° down: shining straight down
    EXPECT_EQ(engine->render().settings().ambient_light, (Color{0.1f, 0.2f, 0.3f, 1}));
    engine->find("/Look")->set_active(false);
    EXPECT_TRUE(engine->render().settings().fog);  // back to the defaults
}

// A second light and look switched on later override the first ones while they stay on.
TEST_F(RenderModelTest, TheLightAndLookSwitchedOnLastWin) {
    auto errors = load_text(R"({ "objects": [
        { "name": "Sun", "components": [ { "type": "Light", "intensity": 0.8 } ] },
        { "name": "Look", "components": [ { "type": "RenderSettings", "ambientLight": [0.6, 0.6, 0.6] } ] },
        { "name": "Rain", "active": false, "components": [ { "type": "Light", "intensity": 0.3 },
                                                          { "type": "RenderSettings", "ambientLight": [0.3, 0.3, 0.4] } ] } ] })");
    // gtest evaluates the streamed errors[0] only when the assertion fails, so an empty list is
    // not indexed.
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_FLOAT_EQ(engine->render().main_light()->intensity, 0.8f);
    Object* rain = engine->find("/Rain");
    rain->set_active(true);
    EXPECT_FLOAT_EQ(engine->render().main_light()->intensity, 0.3f);
    EXPECT_EQ(engine->render().settings().ambient_light, (Color{0.3f, 0.3f, 0.4f, 1}));
    // Sun and Look stayed on underneath, so they take over again without being re-enabled.
    rain->set_active(false);
    EXPECT_FLOAT_EQ(engine->render().main_light()->intensity, 0.8f);
    EXPECT_EQ(engine->render().settings().ambient_light, (Color{0.6f, 0.6f, 0.6f, 1}));
}

// Faces wind outwards and agree with their normals, so none is culled from the outside.
TEST(Primitives, FacesPointOutwardsAndFillTheirSize) {
    struct Case {
        Primitive p;
        Vec3 size;
    };
    const Case cases[] = {
        {Primitive::Box, {1, 1, 1}},     {Primitive::Plane, {10, 0, 10}},  {Primitive::Sphere, {1, 1, 1}},
        {Primitive::Capsule, {1, 2, 1}}, {Primitive::Cylinder, {1, 2, 1}}, {Primitive::Frustum, {1, 2, 1}},
        {Primitive::Quad, {1, 0, 1}},
    };
    for (auto& c : cases) {
        const Mesh& m = primitive_mesh(c.p);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        // The corners start inside out, so the first vertex replaces both.
        Vec3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
        for (auto& v : m.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
            EXPECT_NEAR(v.normal.length(), 1, 1e-4) << m.name;
        }
        Vec3 extent = hi - lo;
        EXPECT_NEAR(extent.x, c.size.x, 1e-4) << m.name;
        EXPECT_NEAR(extent.y, c.size.y, 1e-4) << m.name;
        EXPECT_NEAR(extent.z, c.size.z, 1e-4) << m.name;
        int bad = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const Vertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                         &d = m.vertices[m.indices[t + 2]];
            // The order of the indices sets the sign: corners (0,0,0), (0,0,1), (1,0,0) give
            // (0,1,0), facing up, and swapping the last two gives (0,-1,0).
            Vec3 face = cross(b.position - a.position, d.position - a.position);
            Vec3 centre = (a.position + b.position + d.position) / 3;
            // For a solid around the origin, the triangle's centre serves as the outward
            // direction. That fails for a flat shape through the origin, where face and centre are
            // at right angles and the dot product is 0, so plane and quad are tested for facing up
            // instead.
            bool outward = c.p == Primitive::Plane || c.p == Primitive::Quad ? face.y > 0 : dot(face, centre) > 0;
            // A triangle with almost no area has no usable direction and counts as bad. The three
            // normals are summed because on a curved shape they differ from corner to corner.
            if (face.length() < 1e-9f || !outward || dot(face, a.normal + b.normal + d.normal) <= 0) ++bad;
        }
        EXPECT_EQ(bad, 0) << m.name;
    }
}

TEST_F(RenderModelTest, CutawayHidesFromAnEyeInsideItsBoxAroundTheObject) {
    ASSERT_TRUE(load_text(R"({ "objects": [
        { "name": "Roof", "transform": { "position": [10, 0, 5] },
          "components": [ { "type": "Cutaway", "center": [0, 25, 0], "size": [20, 50, 10] } ] } ] })")
                    .empty());
    ASSERT_EQ(engine->render().cutaways().size(), 1u);
    // This refers to the component on Roof, so it must not be used once Roof is destroyed below.
    const Cutaway& c = *engine->render().cutaways()[0];
    // The centre is relative to the object: (10,0,5) plus (0,25,0) is (10,25,5), and half the size
    // each way gives x 0 to 20, y 0 to 50, z 0 to 10. So x = 21 and y = -1 fall just outside.
    const struct {
        Vec3 eye;
        bool hidden;
    } cases[] = {
        {{10, 4, 5}, true},          // a cutscene camera over the rooms
        {{0.5f, 1.6f, 9.5f}, true},  // the player inside, near a corner
        {{10, 3, -9}, false},        // out in the garden
        {{21, 3, 5}, false},         // just past the east edge
        {{10, -1, 5}, false},        // under the box
    };
    for (auto& k : cases) EXPECT_EQ(c.hides_from(k.eye), k.hidden) << k.eye.x << " " << k.eye.y << " " << k.eye.z;
    // The box now spans x 30 to 50, so the eye at x = 10 that was hidden from before is outside.
    engine->find("/Roof")->transform()->set_position({40, 0, 5});  // the box goes with its object
    EXPECT_FALSE(c.hides_from({10, 4, 5}));
    engine->destroy(engine->find("/Roof"));
    frames(1);
    EXPECT_TRUE(engine->render().cutaways().empty());
}

}  // namespace
}  // namespace hd::test
