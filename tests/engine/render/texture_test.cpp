/*
 * Loads textures by asset name and checks what comes back. A PNG must keep its size and its row
 * order, a name that cannot be loaded must give null together with a reason, and a generated
 * pattern must wrap from its right edge to its left without a visible seam.
 */
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/render/texture.h"
#include "engine/render/texture_generator.h"
#include "support/engine_fixture.h"

namespace hd::test {
namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, PngLoadsTopRowFirst) {
    Texture* t = engine->assets().get<Texture>("red");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 2);
    EXPECT_EQ(t->height, 3);
    EXPECT_EQ(t->get_pixel(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t->get_pixel(1, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(t->get_pixel(1, 2), (Color{1, 0, 0, 1}));
}

TEST_F(TextureTest, LoadFailuresSayWhatAndWhere) {
    // says holds only the part of the message that must appear; the second row stops after
    // "(wood," so the list of patterns can grow without breaking it.
    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {
        {"broken", "textures/broken.png: not a readable PNG"},
        {"nothing_here", "textures/nothing_here.png does not exist and it is not a generated pattern (wood,"},
    };
    for (auto& c : cases) {
        std::string why;
        EXPECT_EQ(engine->assets().get<Texture>(c.name, &why), nullptr) << c.name;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
    }
}

TEST_F(TextureTest, PatternNamesGenerateTexturesThatTile) {
    for (const char* name :
         {"wood", "tiles", "fabric", "wall_paint", "grass", "checker", "roof_tiles", "bricks", "siding", "blob"}) {
        Texture* t = engine->assets().get<Texture>(name);
        ASSERT_NE(t, nullptr) << name;
        ASSERT_EQ(t->width, 128) << name;
        // Across the wrap-around seam the picture changes no more than between neighbours inside.
        auto diff = [&](int x0, int x1) {
            // Sums the red, green and blue differences of two columns over the full height; alpha
            // is left out.
            float d = 0;
            for (int y = 0; y < t->height; ++y) {
                Color a = t->get_pixel(x0, y), b = t->get_pixel(x1, y);
                d += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
            }
            return d;
        };
        float inside = 0;
        for (int x = 1; x < t->width; ++x) inside = std::max(inside, diff(x - 1, x));
        // The largest step between inside neighbours is the yardstick. The 1% and the 1e-4 absorb
        // float rounding, and the latter keeps the bound above zero for a flat picture.
        EXPECT_LE(diff(t->width - 1, 0), inside * 1.01f + 1e-4f) << name;
    }
}

}  // namespace
}  // namespace hd::test
