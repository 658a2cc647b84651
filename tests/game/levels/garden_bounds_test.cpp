// The grounds are closed and floored: from anywhere inside the garden's fence, no line out across
// it passes (at a child's, a woman's or a jumping woman's height), and there is ground under
// every spot inside it and for a wide margin beyond.
#include "engine/physics/physics_world.h"
#include "game/levels/house_scene.h"

namespace hd::test {
namespace {

constexpr uint32_t kNotThePlayer = ~(1u << 8);
constexpr float kWest = -6, kEast = 26, kSouth = -14, kNorth = 20;  // the fence's lines

class GardenBounds : public HouseScene {
protected:
    void SetUp() override {
        HouseScene::SetUp();
        for (auto& p : load(5)) ADD_FAILURE() << p;
        frames(1);
    }
};

TEST_F(GardenBounds, TheFenceHasNoGap) {
    struct Side {
        const char* name;
        Vec3 inside, along, out;  // a point 0.3 m inside the fence, the way along it, the way out
        float length;
    };
    const Side sides[] = {
        {"south", {kWest, 0, kSouth + 0.3f}, {1, 0, 0}, {0, 0, -1}, kEast - kWest},
        {"north", {kWest, 0, kNorth - 0.3f}, {1, 0, 0}, {0, 0, 1}, kEast - kWest},
        {"west", {kWest + 0.3f, 0, kSouth}, {0, 0, 1}, {-1, 0, 0}, kNorth - kSouth},
        {"east", {kEast - 0.3f, 0, kSouth}, {0, 0, 1}, {1, 0, 0}, kNorth - kSouth},
    };
    for (const Side& s : sides)
        for (float d = 0.1f; d < s.length; d += 0.2f)
            for (float y : {0.2f, 1.0f, 2.2f}) {
                RaycastHit hit;
                const Vec3 from = s.inside + s.along * d + Vec3{0, y, 0};
                EXPECT_TRUE(Physics::raycast(from, s.out, hit, 0.6f, kNotThePlayer))
                    << "a way out through the " << s.name << " fence at " << d << " m along it, " << y << " m up";
            }
}

TEST_F(GardenBounds, ThereIsGroundUnderEverySpot) {
    for (float x = kWest - 20; x <= kEast + 20; x += 1.0f)
        for (float z = kSouth - 20; z <= kNorth + 20; z += 1.0f) {
            RaycastHit hit;
            EXPECT_TRUE(Physics::raycast({x, 5, z}, {0, -1, 0}, hit, 5.5f, kNotThePlayer))
                << "no ground at " << x << ", " << z;
        }
}

}  // namespace
}  // namespace hd::test
