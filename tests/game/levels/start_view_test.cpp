// Every level begins with a view into the house, never with her nose against a shut door or a
// bare wall: once the intro has played and she can move, the view's centre reaches well into
// the room ahead, no shut door stands within arm's length before her, and no door standing open
// has its leaf in her own room across the middle of the view.
#include "engine/physics/physics_world.h"
#include "game/levels/house_scene.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

class StartView : public HouseScene, public ::testing::WithParamInterface<int> {};

// The door a collider belongs to, while its leaf is still shut (its sides still offer it).
bool shut_door(Object* hit) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        Transform* up = t->parent();
        if (up && up->object()->name == "Doors") {
            Transform* side = t->find("Hinge/Side_In");
            return side && side->object()->active_self();
        }
    }
    return false;
}

// The door whose open leaf (solid once it has swung) a collider belongs to, else none.
Transform* open_leaf_door(Object* hit) {
    bool leaf = false;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        leaf = leaf || t->object()->name == "Leaf_Solid";
        if (t->parent() && t->parent()->object()->name == "Doors") return leaf ? t : nullptr;
    }
    return nullptr;
}

// Whether two points stand on the same side of a door's wall.
bool same_side(Transform* door, Vec3 a, Vec3 b) {
    const Vec3 at = door->position(), into = door->forward();
    return dot(a - at, into) * dot(b - at, into) > 0;
}

TEST_P(StartView, LooksIntoTheHouse) {
    const int level = GetParam();
    Prefab_Data::Level_Set(level);
    Prefab_Data::GamePlay_Demo1_Set(3);
    for (auto& p : load(level)) ADD_FAILURE() << p;
    frames(1);
    GameManager& gm = *GameManager::instance;
    for (int i = 0; i < 60 * 40 && !(GameManager::time_start && gm.player_data.Players->active_self()); ++i) frames(1);
    seconds(1.2);  // a door she finds ajar has swung open
    Transform* cam = gm.player_data.Players->transform()->child(0)->child(0);
    // Level ahead, as her eyes are: the view's pitch at the start aside.
    Vec3 ahead = cam->forward();
    ahead.y = 0;
    ahead = ahead * (1 / ahead.length());
    RaycastHit hit;
    const bool blocked = Physics::raycast(cam->position(), ahead, hit, 2.0f, ~(1u << 8));
    EXPECT_FALSE(blocked && shut_door(hit.object))
        << "a shut door " << hit.distance << " m ahead: " << hit.object->path();
    EXPECT_FALSE(blocked && hit.distance < 1.2f)
        << "the view ends " << hit.distance << " m ahead at " << hit.object->path();
    // An open leaf may stand by its doorway in the room beyond, not in hers across the middle
    // half of the view (a 16:9 view is about 92 degrees wide), at eye height.
    for (float yaw = -24; yaw <= 24; yaw += 4) {
        const Vec3 dir = Quat::axis_angle({0, 1, 0}, yaw) * ahead;
        RaycastHit h;
        if (!Physics::raycast(cam->position(), dir, h, 4.0f, ~(1u << 8))) continue;
        Transform* door = open_leaf_door(h.object);
        EXPECT_FALSE(door && same_side(door, cam->position(), h.point))
            << "the open leaf of " << door->object()->name << " " << h.distance << " m away in her room, " << yaw
            << " degrees off the middle of the view";
    }
}

std::string level_name(const ::testing::TestParamInfo<int>& info) { return "Level_" + std::to_string(info.param + 1); }
INSTANTIATE_TEST_SUITE_P(EveryLevel, StartView, ::testing::Range(0, 20), level_name);

}  // namespace
}  // namespace hd::test
