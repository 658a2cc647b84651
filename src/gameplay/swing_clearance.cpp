#include "gameplay/swing_clearance.h"

#include <algorithm>
#include <cmath>

#include "engine/describe.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "gameplay/game_manager.h"

namespace hd {

namespace {
// Her footprint: the capsule's radius as she is scaled.
float radius_of(Object& player) {
    auto* capsule = player.get_component<CapsuleCollider>();
    if (!capsule) return 0;
    const Vec3 s = player.transform()->lossy_scale();
    return capsule->radius * std::max(std::abs(s.x), std::abs(s.z));
}

}  // namespace

void Swing_Clearance::OnEnable() {
    GameManager* gm = GameManager::instance.get();
    Object* player = gm ? gm->player_data.Players.get() : nullptr;
    auto* box = object()->get_component<BoxCollider>();
    if (!player || !player->active_in_hierarchy() || !box) return;
    const float r = radius_of(*player) + margin;
    Transform* leaf = transform();
    // In the leaf's own frame the box is a thin rectangle on the floor plan; her height does
    // not matter, the leaf reaches from the floor to above her head.
    const Vec3 p = leaf->inverse_transform_point(player->transform()->position()) - box->center;
    const Vec3 half = box->size * 0.5f;
    const float gap = std::hypot(std::max(std::abs(p.x) - half.x, 0.f), std::max(std::abs(p.z) - half.z, 0.f));
    if (gap >= r) return;
    Vec3 target_local;
    if (std::abs(p.x) <= half.x) {
        // Beside the leaf: out on the side that faces the doorway. The leaf swept that side on
        // its way, so it is free floor, and the doorway leads on from it; a side by a wall
        // could be a pocket she cannot leave.
        const Transform* hinge = leaf->parent();
        const Transform* door = hinge ? hinge->parent() : nullptr;  // its origin: the doorway's middle
        const float open_side = door && leaf->inverse_transform_point(door->position()).z < box->center.z ? -1.f : 1.f;
        target_local = {p.x, 0, open_side * (half.z + r)};
    } else {
        // Past its free end: straight out from the corner she stands by.
        const Vec3 corner{std::clamp(p.x, -half.x, half.x), 0, std::clamp(p.z, -half.z, half.z)};
        Vec3 away{p.x - corner.x, 0, p.z - corner.z};
        away = away * (1 / std::hypot(away.x, away.z));
        target_local = corner + away * r;
    }
    Vec3 target = leaf->transform_point(target_local + box->center);
    target.y = player->transform()->position().y;
    player->transform()->set_position(target);
    if (auto* rb = player->get_component<Rigidbody>()) rb->set_velocity({});
}

void Swing_Clearance::describe(Describe<Swing_Clearance>& d) {
    d.base<Component>();
    d.field("margin", &Swing_Clearance::margin);
}

}  // namespace hd
