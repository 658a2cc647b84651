// Models' detail levels: coarser copies that stay near the surface, keep the seams where
// colours part and the skin weights of the vertices they keep, and the level a size on the
// screen draws.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_levels.h"

namespace hd::test {
namespace {

constexpr float kRadius = 0.5f;  // make_primitive's sphere

// A fine sphere, its upper half red and its lower half blue (split at the equator, as a model's
// two materials are), each vertex weighted to a joint told by its height.
std::unique_ptr<Mesh> two_colour_sphere() {
    auto s = make_primitive(Primitive::Sphere, 48);
    Mesh m;
    auto colour_of = [](float y) -> std::array<std::uint8_t, 4> {
        return y >= 0 ? std::array<std::uint8_t, 4>{255, 0, 0, 255} : std::array<std::uint8_t, 4>{0, 0, 255, 255};
    };
    for (size_t t = 0; t < s->indices.size(); t += 3) {
        float y = 0;
        for (int k = 0; k < 3; ++k) y += s->vertices[s->indices[t + k]].position.y;
        for (int k = 0; k < 3; ++k) {
            Vertex v = s->vertices[s->indices[t + k]];
            v.color = colour_of(y);
            m.indices.push_back(std::uint32_t(m.vertices.size()));
            m.vertices.push_back(v);
        }
    }
    // Shared corners welded again within each colour, so the simplifier sees one surface a colour.
    Mesh welded;
    for (std::uint32_t i : m.indices) {
        const Vertex& v = m.vertices[i];
        std::uint32_t at = 0;
        for (; at < welded.vertices.size(); ++at) {
            const Vertex& w = welded.vertices[at];
            if (w.color == v.color && (w.position - v.position).length() < 1e-5f) break;
        }
        if (at == welded.vertices.size()) welded.vertices.push_back(v);
        welded.indices.push_back(at);
    }
    for (const Vertex& v : welded.vertices)
        welded.skin.push_back({{std::uint8_t(v.position.y > 0.25f    ? 2
                                             : v.position.y > -0.25f ? 1
                                                                     : 0),
                                0, 0, 0},
                               {1, 0, 0, 0}});
    auto out = std::make_unique<Mesh>();
    *out = std::move(welded);
    return out;
}

TEST(MeshLevels, CoarserCopiesStayNearTheSurfaceAndKeepSeamsAndWeights) {
    const auto full = two_colour_sphere();
    const auto levels = make_mesh_levels(*full);
    ASSERT_GE(levels.size(), 2u);
    size_t before = full->indices.size();
    float error_before = 0;
    for (size_t l = 0; l < levels.size(); ++l) {
        SCOPED_TRACE("level " + std::to_string(l));
        const Mesh& m = *levels[l].mesh;
        EXPECT_LE(m.indices.size() * 5, before * 4) << "each level saves a fifth of the one before";
        EXPECT_GE(levels[l].error, error_before);
        EXPECT_LE(levels[l].error, 0.05f * 2 * kRadius + 1e-6f);
        before = m.indices.size();
        error_before = levels[l].error;
        ASSERT_EQ(m.skin.size(), m.vertices.size());
        std::vector<bool> used(m.vertices.size());
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const Vertex& a = m.vertices[m.indices[t]];
            for (int k = 0; k < 3; ++k) {
                ASSERT_LT(m.indices[t + k], m.vertices.size());
                used[m.indices[t + k]] = true;
                EXPECT_EQ(m.vertices[m.indices[t + k]].color, a.color) << "a triangle across the seam";
            }
        }
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            const Vertex& v = m.vertices[i];
            EXPECT_TRUE(used[i]) << "a vertex no triangle uses";
            // The corners kept are corners of the full mesh, with their own weights.
            EXPECT_NEAR(v.position.length(), kRadius, 1e-4f);
            const int joint = v.position.y > 0.25f ? 2 : v.position.y > -0.25f ? 1 : 0;
            EXPECT_EQ(m.skin[i].joints[0], joint);
        }
        // The faces' middles stray from the sphere by no more than the level says.
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const Vec3 mid = (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
                              m.vertices[m.indices[t + 2]].position) *
                             (1.f / 3);
            EXPECT_LE(kRadius - mid.length(), levels[l].error + 0.02f);
        }
    }
}

TEST(MeshLevels, TheLevelDrawnFollowsTheSizeOnTheScreen) {
    const auto full = two_colour_sphere();
    const auto levels = make_mesh_levels(*full);
    ASSERT_GE(levels.size(), 2u);
    const Mesh* coarsest = levels.back().mesh.get();
    struct Case {
        float px_per_unit;  // the sphere is this many pixels across
        const Mesh* drawn;
    };
    const Case cases[] = {
        {1e6f, full.get()},                             // filling the screen and more
        {1.f / levels[0].error * 1.01f, full.get()},    // just too near for the first level
        {1.f / levels[0].error, levels[0].mesh.get()},  // a pixel of error
        {1.f / levels[1].error, levels[1].mesh.get()},  // and the next
        {1.f / levels.back().error * 0.5f, coarsest},   // farther
        {0.f, coarsest},                                // a speck
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.px_per_unit) + " pixels a unit");
        EXPECT_EQ(&pick_mesh_level(*full, levels, c.px_per_unit), c.drawn);
    }
    EXPECT_EQ(&pick_mesh_level(*full, {}, 0.f), full.get()) << "no levels: the full mesh";
}

TEST(MeshLevels, SmallMeshesHaveNone) {
    EXPECT_TRUE(make_mesh_levels(primitive_mesh(Primitive::Box)).empty());
    EXPECT_TRUE(make_mesh_levels(Mesh{}).empty());
}

}  // namespace
}  // namespace hd::test
