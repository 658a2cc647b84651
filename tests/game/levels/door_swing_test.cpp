// A door never ends its swing on top of her. For every door of the house and spots around where
// its open leaf comes to stand, she opens it from there: once it has swung she is clear of the
// leaf and walks away from it.
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/levels/house_scene.h"
#include "gameplay/event_handler.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

constexpr float kRadius = 0.3f;  // the player's capsule
constexpr uint32_t kNotThePlayer = ~(1u << 8);

class DoorSwing : public HouseScene {
protected:
    void SetUp() override {
        HouseScene::SetUp();
        Prefab_Data::GamePlay_Demo1_Set(3);
        for (auto& p : load(1)) ADD_FAILURE() << p;
        frames(1);
        gm = GameManager::instance.get();
        gm->hide_instructions();
        gm->hide_CutSCene();
        player = gm->player_data.Players.get();
        gm->level_data.Level_Time.at(1) = 1e6f;  // the clock never runs out on the many tries
        frames(2);
    }
    // The door shut again, as the scene has it.
    void shut(Object* door) {
        Transform* hinge = door->transform()->find("Hinge");
        hinge->object()->get_component<Animation>()->stop();
        hinge->set_local_euler({0, 0, 0});
        hinge->find("Leaf_Solid")->object()->set_active(false);
        hinge->find("Side_In")->object()->set_active(true);
        hinge->find("Side_Out")->object()->set_active(true);
    }
    void open(Object* door) {
        door->transform()->find("Hinge/Side_In")->object()->get_component<Event_Handler>()->Action_PerForm.Invoke();
        seconds(1.2);
    }
    void place(Vec3 at) {
        player->transform()->set_position({at.x, 0.92f, at.z});
        player->get_component<Rigidbody>()->set_velocity({});
        frames(3);
    }
    // Free floor for her: ground below and no wall within her radius (the door shut meanwhile).
    static bool free_spot(Vec3 at) {
        RaycastHit hit;
        if (!Physics::raycast({at.x, 1.0f, at.z}, {0, -1, 0}, hit, 1.2f, kNotThePlayer)) return false;
        for (int i = 0; i < 8; ++i) {
            const float a = float(i) * 0.785398f;
            if (Physics::raycast({at.x, 1.0f, at.z}, {std::cos(a), 0, std::sin(a)}, hit, kRadius + 0.02f,
                                 kNotThePlayer))
                return false;
        }
        return true;
    }
    // Her distance from the open leaf's box, on the floor plan.
    float clearance(Transform* solid) {
        auto* box = solid->object()->get_component<BoxCollider>();
        const Vec3 p = solid->inverse_transform_point(player->transform()->position()) - box->center;
        const float dx = std::max(std::abs(p.x) - box->size.x / 2, 0.f),
                    dz = std::max(std::abs(p.z) - box->size.z / 2, 0.f);
        return std::hypot(dx, dz);
    }
    // She walks for a second each way in turn; true when one of them takes her half a metre off.
    bool walks_away() {
        DeviceInput& d = engine->input().device();
        const Vec3 start = player->transform()->position();
        for (float heading : {0.f, 90.f, 180.f, 270.f}) {
            place(start);
            player->transform()->set_euler({0, heading, 0});
            d.hold_axis("Vertical", 1);
            seconds(1);
            d.hold_axis("Vertical", 0);
            const Vec3 now = player->transform()->position();

            if (std::hypot(now.x - start.x, now.z - start.z) > 0.5f) return true;
        }
        return false;
    }

    GameManager* gm = nullptr;
    Object* player = nullptr;
};

TEST_F(DoorSwing, EndsClearOfHerAndSheWalksAway) {
    int tried = 0;
    for (auto& blocker : gm->level_data.Door_Blocker) {
        Object* door = blocker->transform()->parent()->object();
        blocker->set_active(false);
        Transform* solid = door->transform()->find("Hinge/Leaf_Solid");
        // Where the open leaf stands, seen once with her far away.
        place({9.5f, 0, -6});
        open(door);
        const Vec3 ends[] = {solid->transform_point({-0.3f, 0, 0}), solid->transform_point({0.1f, 0, 0}),
                             solid->transform_point({0.45f, 0, 0})};
        const Vec3 across = solid->rotation() * Vec3{0, 0, 1};
        shut(door);
        frames(2);
        for (const Vec3& e : ends)
            for (float off : {-0.25f, -0.1f, 0.1f, 0.25f}) {
                const Vec3 spot = e + across * off;
                if (!free_spot(spot)) continue;
                SCOPED_TRACE(door->path() + " opened from " + std::to_string(spot.x) + ", " + std::to_string(spot.z));
                ++tried;
                place(spot);
                open(door);
                EXPECT_GE(clearance(solid), kRadius - 0.01f);
                EXPECT_TRUE(walks_away());
                shut(door);
                frames(2);
            }
    }
    EXPECT_GT(tried, 20) << "spots beside the open leaves to stand on";
}

}  // namespace
}  // namespace hd::test
