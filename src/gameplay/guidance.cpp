#include "gameplay/guidance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/event_handler.h"
#include "gameplay/game_manager.h"
#include "gameplay/stay_zone.h"
#include "save/settings.h"

namespace hd {

namespace {

constexpr float kDeg = 3.14159265f / 180;
constexpr uint32_t kIgnorePlayer = ~(1u << 8);  // her own colliders are on layer 8
constexpr float kDoorwayMarkHeight = 1.2f;      // the marker in a doorway, at her eyes' height

void show(RectTransform* r, bool on) {
    if (r && r->object()->active_self() != on) r->object()->set_active(on);
}

void nearest_tagged(Object* o, const char* tag, Vec3 from, Object*& best, float& best_d) {
    if (!o->active_self()) return;
    if (o->tag == tag) {
        Vec3 d = o->transform()->position() - from;
        float dist = d.x * d.x + d.z * d.z;
        if (dist < best_d) best_d = dist, best = o;
    }
    for (Transform* t : o->transform()->children()) nearest_tagged(t->object(), tag, from, best, best_d);
}

// A door still shut that the level lets her open: its blocker is gone and its sides still offer it.
bool openable(const Object* side) {
    Transform* hinge = side->transform()->parent();
    Transform* door = hinge ? hinge->parent() : nullptr;
    if (!door) return false;
    for (Transform* t : door->children())
        if (t->object()->name == "Blocker") return !t->object()->active_self();
    return true;
}

// A door the level keeps shut: its blocker still stands (opening a door, or the level letting her
// open it, takes the blocker away).
bool kept_shut(const Transform* door) {
    for (Transform* t : door->children())
        if (t->object()->name == "Blocker") return t->object()->active_self();
    return false;
}

// The nearest side of each door she may open now.
std::vector<Object*> openable_doors(Vec3 from) {
    std::vector<Object*> sides;
    Object* doors = Engine::get().find("/House/Doors");
    if (!doors) return sides;
    for (Transform* t : doors->transform()->children()) {
        Object* side = nullptr;
        float d = std::numeric_limits<float>::max();
        nearest_tagged(t->object(), "Doorin", from, side, d);
        if (side && openable(side)) sides.push_back(side);
    }
    return sides;
}

// A place to walk to: a trigger volume with a list to run (or a wait to stand out).
const Collider* walk_to_volume(const Object* o) {
    if (!o->get_component<Event_Handler>() && !o->get_component<Stay_Zone>()) return nullptr;
    const Collider* c = o->get_component<Collider>();
    return c && c->is_trigger && c->enabled() ? c : nullptr;
}

void nearest_zone(Object* o, Vec3 from, Object*& best, float& best_d) {
    if (!o->active_self()) return;
    if (walk_to_volume(o)) {
        Vec3 d = o->transform()->position() - from;
        float dist = d.x * d.x + d.z * d.z;
        if (dist < best_d) best_d = dist, best = o;
    }
    for (Transform* t : o->transform()->children()) nearest_zone(t->object(), from, best, best_d);
}

// The first shut door on the way from `from` to `to`: the two lie on either side of the wall the
// door stands in, and the straight way crosses that wall near the door (the wall is crossed
// through its doorway, not beside it). She has to open it first.
Object* door_on_the_way(Vec3 from, Vec3 to) {
    constexpr float kNear = 2.2f;  // metres along the wall from the door
    Object* first = nullptr;
    float first_t = 1;
    for (Object* side : openable_doors(from)) {
        const Vec3 p = side->transform()->position(), n = side->transform()->forward();
        const float a = (from.x - p.x) * n.x + (from.z - p.z) * n.z, b = (to.x - p.x) * n.x + (to.z - p.z) * n.z;
        if ((a > 0) == (b > 0) || a == b) continue;
        const float t = a / (a - b);
        const float cx = from.x + (to.x - from.x) * t - p.x, cz = from.z + (to.z - from.z) * t - p.z;
        if (t < first_t && cx * cx + cz * cz < kNear * kNear) first_t = t, first = side;
    }
    return first;
}

// `o` is `root` or hangs under it (a door's sides hang under its hinge, a hit collider under its
// thing).
bool within(const Object* o, const Object* root) {
    for (const Transform* t = o ? o->transform() : nullptr; t; t = t->parent())
        if (t == root->transform()) return true;
    return false;
}

// What stands between `eye` and the target, if anything does: a hit on something solid other
// than the target, its own door or what it stands on right at its foot.
std::optional<RaycastHit> in_the_way(Vec3 eye, Vec3 at, const Object* goal) {
    constexpr float kAtItsFoot = 0.3f;
    const Vec3 d = at - eye;
    const float dist = d.length();
    RaycastHit hit;
    if (dist < 0.05f || !Physics::raycast(eye, d * (1 / dist), hit, dist, kIgnorePlayer)) return std::nullopt;
    if (hit.distance >= dist - kAtItsFoot) return std::nullopt;
    if (within(hit.object, goal)) return std::nullopt;
    return hit;
}

// The doorway to take through the wall that hides the target: of the doors and open passages
// in that wall, the one with the shortest way round. None when what is in the way is no wall
// with a way through (a cupboard door, the sofa): then the thing itself stays marked.
Object* doorway_through(const RaycastHit& wall, Vec3 from, Vec3 to) {
    constexpr float kInTheWall = 0.25f;  // from the wall's face to the doorway's centre line
    Object* doors = Engine::get().find("/House/Doors");
    if (!doors) return nullptr;
    const auto flat = [](Vec3 u, Vec3 v) { return std::hypot(u.x - v.x, u.z - v.z); };
    Object* best = nullptr;
    float best_len = std::numeric_limits<float>::max();
    for (Transform* tr : doors->transform()->children()) {
        if (kept_shut(tr)) continue;  // no way through in this level
        const Vec3 p = tr->position(), n = tr->forward();
        if (std::fabs(n.x * wall.normal.x + n.z * wall.normal.z) < 0.9f) continue;  // another wall's
        if (std::fabs((p.x - wall.point.x) * n.x + (p.z - wall.point.z) * n.z) > kInTheWall) continue;
        const float len = flat(from, p) + flat(p, to);
        if (len < best_len) best_len = len, best = tr->object();
    }
    return best;
}

// Where the marker sits on a target: an item or a door at its place, a zone at its volume's middle.
Vec3 aim_point(const Object* goal) {
    Vec3 p = goal->transform()->position();
    if (const Collider* c = walk_to_volume(goal)) p = goal->transform()->transform_point(c->center);
    return p;
}

// She stands in the zone already: nothing to point at while she waits there.
bool standing_in(const Object* goal, Vec3 at) {
    const auto* c = dynamic_cast<const BoxCollider*>(walk_to_volume(goal));
    if (!c) return false;
    Vec3 local = goal->transform()->inverse_transform_point(at) - c->center;
    return std::fabs(local.x) <= c->size.x / 2 && std::fabs(local.z) <= c->size.z / 2;
}

}  // namespace

Object* Guidance::target(Vec3 from) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !settings::on(settings::kGuidance)) return nullptr;
    Object* level = gm->state().level_content();
    if (!level || !level->active_in_hierarchy()) return nullptr;
    // The thing to take or the place to put it; else the place to walk to; behind a shut door,
    // the door first.
    Object* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    nearest_tagged(level, "Pick", from, best, best_d);
    if (!best) nearest_zone(level, from, best, best_d);
    if (best) {
        Object* door = door_on_the_way(from, best->transform()->position());
        return door ? door : best;
    }
    // Nothing else on offer: the nearest door still to open.
    for (Object* side : openable_doors(from)) {
        Vec3 d = side->transform()->position() - from;
        float dist = d.x * d.x + d.z * d.z;
        if (dist < best_d) best_d = dist, best = side;
    }
    return best;
}

void Guidance::hide() {
    shown = nullptr;
    show(marker.get(), false);
    show(arrow.get(), false);
}

void Guidance::Update() {
    GameManager* gm = GameManager::instance.get();
    Camera* cam = Camera::main();
    if (!gm || !cam || !gm->state().clock_runs() || gm->state().cutscene_on()) return hide();
    Transform* eye = cam->transform();
    Object* goal = target(eye->position());
    auto parent = Engine::get().ui().frame_of(object());
    if (!goal || !parent || parent->scale.x <= 0 || standing_in(goal, eye->position())) return hide();
    shown = goal;

    // Behind a wall the ring would float over it: the doorway to take is signposted instead. That
    // holds for a door to open too: the baby's door seen from the kitchen is across the corridor.
    Vec3 at = aim_point(goal);
    if (auto wall = in_the_way(eye->position(), at, goal))
        if (Object* way = doorway_through(*wall, eye->position(), at); way && !within(goal, way)) {
            shown = way;
            at = way->transform()->position() + Vec3{0, kDoorwayMarkHeight, 0};
        }

    // The target in the camera's frame: x right, y up, z ahead.
    Vec3 v = eye->rotation().inverse() * (at - eye->position());
    const float w = parent->rect.w / parent->scale.x, h = parent->rect.h / parent->scale.y;  // reference pixels
    const float ty = std::tan(cam->field_of_view * 0.5f * kDeg), tx = ty * (w / h);
    if (v.z > 0.05f) {
        const float nx = v.x / v.z / tx, ny = v.y / v.z / ty;
        if (std::fabs(nx) < 0.92f && std::fabs(ny) < 0.92f) {
            show(arrow.get(), false);
            show(marker.get(), true);
            if (RectTransform* m = marker.get()) m->anchored_position = {nx * w / 2, ny * h / 2};
            return;
        }
    }
    // Off the screen: toward it along the screen, at the edge.
    Vec2 dir{v.x, v.y};
    if (v.z <= 0.05f && std::fabs(v.x) < 0.05f) dir = {1, 0};  // straight behind: turn right
    if (v.z <= 0.05f) dir.y = 0;                               // behind: turn, not look up
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len <= 0) return hide();
    dir = {dir.x / len, dir.y / len};
    const float hx = w / 2 - edge_margin, hy = h / 2 - edge_margin;
    const float k = std::min(std::fabs(dir.x) > 0 ? hx / std::fabs(dir.x) : 1e9f,
                             std::fabs(dir.y) > 0 ? hy / std::fabs(dir.y) : 1e9f);
    show(marker.get(), false);
    show(arrow.get(), true);
    if (RectTransform* a = arrow.get()) a->anchored_position = {dir.x * k, dir.y * k};
    if (Text* t = arrow_glyph.get()) {
        static const char* const kArrows[] = {"→", "↗", "↑", "↖", "←", "↙", "↓", "↘"};
        const float turns = std::atan2(dir.y, dir.x) / (2 * 3.14159265f);
        const int i = (int(std::lround(turns * 8)) % 8 + 8) % 8;
        if (t->text != kArrows[i]) t->text = kArrows[i];
    }
}

void Guidance::describe(Describe<Guidance>& d) {
    d.base<Component>();
    d.field("marker", &Guidance::marker).field("arrow", &Guidance::arrow).field("arrowGlyph", &Guidance::arrow_glyph);
    d.field("edgeMargin", &Guidance::edge_margin).field("shown", &Guidance::shown);
}

}  // namespace hd
