/*
 * Plays route steps by holding axes, tapping buttons and sending keys on the engine's device
 * input, then stepping frames. Control runs from run(), which first waits out a cutscene, to
 * walk_to, act or stay_in. The first two steer afresh before each frame until the step is finished
 * or its time budget is spent. Targets are looked up by path in the loaded scene, and a step that
 * returns false has left its reason in `failure`.
 */
#include "game/levels/walkthrough_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_trigger.h"

namespace hd::test {

namespace {

constexpr double kDt = 1.0 / 60;
constexpr float kDegrees = 57.29578f;

// Brings an angle into -180 to 180 so that turns go the short way round: 350 becomes -10.
float wrap(float deg) {
    while (deg > 180) deg -= 360;
    while (deg < -180) deg += 360;
    return deg;
}

bool shown(const Ref<Object>& o) { return o && o->active_in_hierarchy(); }

}  // namespace

WalkthroughBot::WalkthroughBot(Engine& e, GameManager& gm) : engine_(e), gm_(gm) {
    player_ = gm.player_data.Players.get();
    // The camera is the first child of the player's first child. A missing link leaves camera_
    // null, yet steer (given a look point) and aim_point use it unchecked.
    Transform* cam = player_ ? player_->transform()->child(0) : nullptr;
    cam = cam ? cam->child(0) : nullptr;
    camera_ = cam ? cam->object() : nullptr;
}

void WalkthroughBot::frame() { engine_.frame(kDt); }

void WalkthroughBot::release() {
    DeviceInput& d = engine_.input().device();
    for (const char* a : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"}) d.hold_axis(a, 0);
}

bool WalkthroughBot::until(const std::function<bool()>& done, double seconds) {
    // Limits count game frames, not wall time: 0.5 seconds is about 30 frames. The condition is
    // tested before each frame and once more after the last.
    for (int i = 0; i < int(seconds / kDt); ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

bool WalkthroughBot::tap(Object* button) {
    if (!button || !button->active_in_hierarchy()) return false;
    Vec2 at = engine_.ui().centre_of(button);
    return engine_.input().device().tap(at) != nullptr;
}

void WalkthroughBot::steer(const Vec3* goal, const Vec3* look) {
    DeviceInput& d = engine_.input().device();
    Transform* body = player_->transform();
    // The tutorial's look step hides the stick until the player looks up or down.
    if (gm_.ui_setting.Demo_Game.size() > 1 && shown(gm_.ui_setting.Demo_Game[1])) {
        d.hold_axis("Horizontal", 0);
        d.hold_axis("Vertical", 0);
        d.hold_axis("Mouse X", 0);
        // Only the vertical look axis moves here, and the caller's goal and look point are ignored
        // for this frame.
        d.hold_axis("Mouse Y", 0.4f);
        return;
    }
    const float yaw = body->euler().y;
    if (goal) {
        Vec3 p = body->position();
        float dx = goal->x - p.x, dz = goal->z - p.z;
        float dist = std::sqrt(dx * dx + dz * dz);
        // Full stick until 0.6 m from the goal, then in proportion, so she slows instead of
        // overshooting: at 0.3 m it is half of pace.stick.
        float speed = std::min(1.f, dist / 0.6f) * pace.stick;
        float r = -yaw / kDegrees;  // world direction into the player's frame
        // Example: at yaw 90 with the goal 1 m along +x, r is -90 degrees, so lx is 0 and lz is 1,
        // which is straight ahead.
        float lx = dx * std::cos(r) + dz * std::sin(r), lz = -dx * std::sin(r) + dz * std::cos(r);
        // Keeps the division below finite when she stands exactly on the goal.
        float n = std::max(dist, 1e-4f);
        d.hold_axis("Horizontal", lx / n * speed);
        d.hold_axis("Vertical", lz / n * speed);
    } else {
        d.hold_axis("Horizontal", 0);
        d.hold_axis("Vertical", 0);
    }
    if (look) {
        Vec3 eye = camera_->transform()->position();
        Vec3 v = *look - eye;
        float want_yaw = std::atan2(v.x, v.z) * kDegrees;
        float want_pitch = std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z)) * kDegrees;
        float pitch = wrap(camera_->transform()->local_euler().x);
        // The turn is proportional to the error and capped: 2 degrees off gives 0.3, and with
        // pace.turn at 1 anything beyond about 6.7 degrees gives the full axis.
        d.hold_axis("Mouse X", std::clamp(wrap(want_yaw - yaw) * 0.15f, -pace.turn, pace.turn));
        // Pitch grows downwards while this axis is positive for looking up, hence the minus sign.
        d.hold_axis("Mouse Y", std::clamp(-(want_pitch - pitch) * 0.15f, -pace.turn, pace.turn));
    } else {
        d.hold_axis("Mouse X", 0);
        d.hold_axis("Mouse Y", 0);
    }
}

bool WalkthroughBot::locate(const Place& p, Vec3& out) {
    Object* o = engine_.find(p.near);
    if (!o) {
        failure = "no object " + p.near;
        return false;
    }
    // Only its heading turns the offset: a thing laid on its side still stands where it stands.
    Transform* t = o->transform();
    out = t->position() + Quat::euler({0, t->euler().y, 0}) * Vec3{p.x, 0, p.z};
    out.y = 0;
    return true;
}

bool WalkthroughBot::walk_to(const Place& place, float within) {
    Vec3 goal;
    if (!locate(place, goal)) return false;
    const float x = goal.x, z = goal.z;
    auto there = [&] {
        Vec3 p = player_->transform()->position();
        return std::hypot(p.x - x, p.z - z) <= within;
    };
    for (int i = 0; i < int(20 / kDt); ++i) {
        if (there()) return true;
        Vec3 p = player_->transform()->position();
        Vec3 ahead{x, p.y + 0.3f, z};  // face the way to go, looking a little down
        // Close to the goal the direction to it swings widely with each small move, so the view
        // stops turning within 0.6 m.
        steer(&goal, std::hypot(p.x - x, p.z - z) > 0.6f ? &ahead : nullptr);
        frame();
    }
    Vec3 p = player_->transform()->position();
    failure = "could not reach (" + std::to_string(x) + ", " + std::to_string(z) + ") by " + place.near +
              ", stuck at (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
    return false;
}

Vec3 WalkthroughBot::aim_point(const RouteStep& s) const {
    Object* t = engine_.find(s.target);
    if (!t) return {};
    if (s.kind == RouteStep::Open) {
        // The side of the door that faces the player.
        Vec3 eye = camera_->transform()->position(), best{};
        // Only sides still active compete, and the nearer one to the camera wins.
        float best_d = 1e9f;
        for (const char* side : {"Hinge/Side_In", "Hinge/Side_Out"})
            if (Transform* tr = t->transform()->find(side); tr && tr->object()->active_self()) {
                Vec3 p = tr->position();
                float dd = (p - eye).length();
                if (dd < best_d) best_d = dd, best = p;
            }
        return best;
    }
    if (auto* box = t->get_component<BoxCollider>()) return t->transform()->transform_point(box->center);
    return t->transform()->position();
}

// Reads the target's own active flag, or that of the door's inner side. A missing target counts as
// not done.
bool WalkthroughBot::done(const RouteStep& s) const {
    Object* t = engine_.find(s.target);
    if (!t) return false;
    if (s.kind == RouteStep::Pick) return !t->active_self();
    Transform* side = t->transform()->find("Hinge/Side_In");
    return side && !side->object()->active_self();
}

bool WalkthroughBot::on_target(const RouteStep& s) const {
    Object* hit = Player_Trigger::Dummy_object.get();
    Object* t = engine_.find(s.target);
    // The ray may hit a child, such as a door's side, so any ancestor that is the target counts.
    for (Transform* p = hit ? hit->transform() : nullptr; p; p = p->parent())
        if (p->object() == t) return true;
    return false;
}

bool WalkthroughBot::act(const RouteStep& s) {
    if (!engine_.find(s.target)) {
        failure = "no object " + s.target;
        return false;
    }
    const Ref<Object>& button = s.kind == RouteStep::Pick ? gm_.ui_setting.pick_btn : gm_.ui_setting.Door_open;
    Vec3 stand;
    if (!locate(s.at, stand)) return false;
    double waited = 0;
    for (int i = 0; i < int(10 / kDt); ++i) {
        if (done(s)) {
            release();
            return true;
        }
        Vec3 at = aim_point(s);
        steer(&stand, &at);
        if (GameManager::Show_CutScene) {
            // Overrides what steer has just held, so she stands still in a cutscene. These frames
            // still use up the ten seconds.
            release();
        } else if (shown(button) && on_target(s) && (waited += kDt) >= pace.before_press) {
            KeyCode k = s.kind == RouteStep::Pick ? pick_key : door_key;
            if (k == KeyCode::None) {
                tap(button.get());
            } else {
                engine_.input().device().key(k, true);
                // Down and up are both sent before the next frame, so the key is not held across
                // frames.
                engine_.input().device().key(k, false);
            }
        }
        frame();
    }
    failure = std::string(s.kind == RouteStep::Pick ? "could not pick " : "could not open ") + s.target;
    return false;
}

bool WalkthroughBot::stay_in(const RouteStep& s) {
    Object* zone = engine_.find(s.target);
    if (!zone) {
        failure = "no object " + s.target;
        return false;
    }
    if (!walk_to(s.at, 0.25f)) return false;
    // Centres the sticks so that she stays put while the zone runs.
    release();
    if (until([&] { return !zone->active_self(); }, 10)) return true;
    failure = "stood in " + s.target + " but it did not run";
    return false;
}

bool WalkthroughBot::run(const RouteStep& s) {
    // A cutscene started by the last step plays out before the next one.
    if (!until([] { return !GameManager::Show_CutScene; }, 20)) {
        failure = "a cutscene did not end";
        return false;
    }
    if (pace.look_around > 0 && s.kind != RouteStep::Walk) {
        release();
        // A condition that never holds turns until() into a plain pause.
        until([] { return false; }, pace.look_around);
    }
    if (s.kind == RouteStep::Stay) return stay_in(s);
    // act() runs only if the walk succeeded, so the walk's failure reason is kept. It goes on
    // steering to the same spot, closing the remaining 0.3 m while aiming.
    bool ok = s.kind == RouteStep::Walk ? walk_to(s.at, 0.25f) : walk_to(s.at, 0.3f) && act(s);
    if (s.kind == RouteStep::Walk) release();
    return ok;
}

}  // namespace hd::test
