// The rooms read apart: every room wears walls of its own, so the corridor, the hall and the
// kitchen are never taken for each other, and no two rooms share both walls and floor.
#include <map>
#include <set>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene.h"
#include "game/levels/house_scene.h"

namespace hd::test {
namespace {

std::string material_of(Transform* t) {
    std::string found;
    each_object(t, [&](Object* o) {
        if (auto* r = o->get_component<MeshRenderer>(); r && r->shared_material() && found.empty())
            found = r->shared_material()->name;
    });
    return found;
}

TEST_F(HouseScene, EveryRoomHasWallsOfItsOwnAndNoTwoShareWallsAndFloor) {
    for (auto& p : load()) ADD_FAILURE() << p;
    Object* rooms = engine->find("/House/Rooms");
    ASSERT_TRUE(rooms);
    std::map<std::string, std::string> wall_of;
    std::set<std::pair<std::string, std::string>> looks;
    for (Transform* room : rooms->transform()->children()) {
        Transform* walls = room->find("Walls");
        Transform* floor = room->find("Floor");
        if (!walls || !floor) continue;  // the garden and the like: no room shell
        const std::string wall = material_of(walls), ground = material_of(floor);
        const std::string name = room->object()->name;
        for (auto& [other, w] : wall_of) EXPECT_NE(w, wall) << name << " has the walls of " << other;
        wall_of[name] = wall;
        EXPECT_TRUE(looks.insert({wall, ground}).second) << name;
    }
    EXPECT_GE(wall_of.size(), 9u);
}

}  // namespace
}  // namespace hd::test
