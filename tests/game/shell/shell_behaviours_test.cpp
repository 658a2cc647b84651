/*
 * Checks the text of the loading bar, the switch that turns extras on by device memory, and the
 * material that slides with time. The first is a matter of plain function calls; the others load a
 * small JSON scene, step frames by hand and look at the objects afterwards.
 * Memory_Checking::Device_High is static and outlives both scene and engine, so a test that
 * touches it sets it before loading and leaves it false.
 */
#include <cmath>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/shell_fixture.h"
#include "shell/loading_panel.h"
#include "shell/material_rotator.h"
#include "shell/memory_checking.h"

namespace hd::test {

// Two limits are at work: the text jumps to 100 above 0.98, while polling goes on until 0.99. A
// fill of 0.985 therefore shows 100 and still polls.
TEST(LoadingPanelText, ShowsTheFillAsAWholePercentAndKnowsWhenToStop) {
    struct Case {
        float fill;
        const char* shown;
        bool polls_on;
    };
    const Case cases[] = {
        {0.0f, "0", true},      {0.5f, "50", true},    {0.125f, "12", true},  // 12.5: halves go to the even neighbour
        {0.375f, "38", true},                                                 // 37.5
        {0.625f, "62", true},                                                 // 62.5
        {0.97f, "97", true},    {0.98f, "100", true},   // the float nearest 0.98 lies just above it
        {0.985f, "100", true},  {0.99f, "100", false},  // the float nearest 0.99 is not below 0.99
        {0.995f, "100", false}, {1.0f, "100", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadingPanel::percentage_text(c.fill), c.shown) << "fill " << c.fill;
        EXPECT_EQ(LoadingPanel::keeps_polling(c.fill), c.polls_on) << "fill " << c.fill;
    }
}

using HighEndTest = ShellTest;

// The test runs first in the scene, so the switch of the same scene sees its answer.
const char* kDeviceScene = R"({"objects": [
    {"name": "Memory", "components": [{"type": "Memory_Checking"}]},
    {"name": "Extras", "components": [{"type": "High_Low_Device_Setting", "Objects": ["/Shadows", "/Birds"]}]},
    {"name": "Shadows", "active": false},
    {"name": "Birds", "active": false}]})";

TEST_F(HighEndTest, MoreThan2048MegabytesSwitchesTheExtrasOnInTheSameScene) {
    struct Case {
        int mb;
        bool high;
    };
    for (Case c : {Case{1024, false}, Case{2048, false}, Case{2049, true}, Case{8192, true}}) {
        SCOPED_TRACE(c.mb);
        // Starting from the opposite answer means the flag can only come out right if this scene
        // wrote it.
        Memory_Checking::Device_High = !c.high;  // left over from an earlier scene
        device().force_memory_mb(c.mb);
        load(kDeviceScene);
        frames(1);
        EXPECT_EQ(Memory_Checking::Device_High, c.high);
        EXPECT_EQ(active("/Shadows"), c.high);
        EXPECT_EQ(active("/Birds"), c.high);
        // All four rounds share one engine and the same object names, so a leftover /Shadows could
        // be found in place of the new one.
        engine->destroy_scene_objects(engine->scenes().active());
    }
    Memory_Checking::Device_High = false;
}

TEST_F(HighEndTest, AnEmptyEntryEndsThePassAndKeepsWhatWasSwitchedOn) {
    // No Memory_Checking in this scene, so the switch reads the value set here.
    Memory_Checking::Device_High = true;
    load(R"({"objects": [
        {"name": "Extras", "components": [{"type": "High_Low_Device_Setting", "Objects": ["/A", null, "/B"]}]},
        {"name": "A", "active": false},
        {"name": "B", "active": false}]})");
    frames(1);
    EXPECT_TRUE(active("/A"));
    EXPECT_FALSE(active("/B"));
    Memory_Checking::Device_High = false;
}

using MaterialRotatorTest = ShellTest;

TEST_F(MaterialRotatorTest, SlidesItsOwnCopyByExactlyTheElapsedTimeTimesSpeed) {
    load(R"({"objects": [
        {"name": "Belt", "components": [{"type": "MeshRenderer", "material": "Floor"}, {"type": "MaterialRotator", "speed": 1}]},
        {"name": "Rug", "components": [{"type": "MeshRenderer", "material": "Floor"}]}]})");
    // Reached through the rug, which has no rotator and so still draws with the shared material.
    Material* shared = find("/Rug")->get_component<MeshRenderer>()->shared_material();
    ASSERT_TRUE(shared);
    // Has to come before the first frame, when Start takes the offset as its base.
    shared->set_texture_offset(Material::kMainTex, {0.5f, 0.25f});
    frames(1);  // Start reads the offset; its first Update moves it on by one frame
    // 600 frames in all make 10 seconds, so at speed 1 the offset goes from 0.5 to 10.5.
    frames(599);
    Material* own = find("/Belt")->get_component<MeshRenderer>()->material();
    Vec2 moved = own->get_texture_offset(Material::kMainTex);
    EXPECT_NEAR(moved.x, 0.5 + engine->time.time, 1e-4) << "never wrapped, summed without drift";
    EXPECT_NEAR(moved.x, 10.5, 1e-4);
    EXPECT_FLOAT_EQ(moved.y, 0.25f);
    EXPECT_EQ(shared->get_texture_offset(Material::kMainTex), (Vec2{0.5f, 0.25f})) << "the scene material stays put";
}

TEST_F(MaterialRotatorTest, WithoutARendererItSaysSoOnceAndDoesNothing) {
    LogCapture log;
    load(R"({"objects": [{"name": "Bare", "components": [{"type": "MaterialRotator"}]}]})");
    // Several frames, so that a message repeated in each Update would push the count above 1.
    frames(5);
    EXPECT_EQ(log.count("MaterialRotator on /Bare: no MeshRenderer"), 1u);
}

}  // namespace hd::test
