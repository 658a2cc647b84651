#include "gameplay/player_trigger.h"

#include <cmath>
#include <cstdint>

#include "engine/describe.h"
#include "engine/engine_call.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics_world.h"
#include "engine/transform.h"
#include "gameplay/event_handler.h"
#include "gameplay/game_manager.h"
#include "gameplay/hand.h"

namespace hd {

Ref<Object> Player_Trigger::Dummy_object;

namespace {

constexpr float kReach = 1.5f;
constexpr uint32_t kIgnorePlayerLayer = ~(1u << 8);  // the player's own colliders sit on layer 8
constexpr int kAutoLevel = 0;                        // actions also happen by themselves after a wait
constexpr int kDoorsAtOnceLevel = 4;
constexpr float kAutoDelay = 3;

void show(const Ref<Object>& o, bool on) {
    if (o) o->set_active(on);
}

bool can_act_on(const Object* o) { return o && (o->tag == "Pick" || o->tag == "Doorin" || o->tag == "Doorout"); }

// Rays round the view's centre, in degrees off it, so that a small thing a little off the centre
// is offered as readily as a big one: the nearest ring that reaches something to act on wins.
constexpr float kRings[] = {2.0f, 4.0f};
constexpr int kRaysPerRing = 8;

// What she aims at: the centre ray's hit when it is something to act on, else the nearest such
// thing the cone round it reaches (each ray stops at the first thing it meets, so nothing is
// offered through a wall), else whatever the centre ray hit. False when nothing is in reach.
bool aim(const Transform& eye, RaycastHit& out) {
    const Vec3 from = eye.position(), ahead = eye.forward();
    const bool centre = Physics::raycast(from, ahead, out, kReach, kIgnorePlayerLayer);
    if (centre && can_act_on(out.object)) return true;
    const Vec3 right = eye.right(), up = eye.up();
    for (float ring : kRings) {
        const float spread = std::tan(ring * 3.14159265f / 180);
        RaycastHit best;
        for (int i = 0; i < kRaysPerRing; ++i) {
            const float a = float(i) * 2 * 3.14159265f / kRaysPerRing;
            const Vec3 dir = (ahead + (right * std::cos(a) + up * std::sin(a)) * spread).normalized();
            RaycastHit hit;
            if (Physics::raycast(from, dir, hit, kReach, kIgnorePlayerLayer) && can_act_on(hit.object) &&
                (!best.object || hit.distance < best.distance))
                best = hit;
        }
        if (best.object) {
            out = best;
            return true;
        }
    }
    return centre;
}

}  // namespace

void Player_Trigger::FixedUpdate() {
    GameManager* gm = GameManager::instance.get();
    if (!gm && !warned_) {
        warned_ = true;
        Log::warning("Player_Trigger on " + object()->path() +
                     ": no GameManager in the scene; the interaction buttons stay as they are");
    }
    RaycastHit hit;
    if (!aim(*transform(), hit)) {
        if (gm) {
            show(gm->ui_setting.pick_btn, false);
            show(gm->ui_setting.Door_open, false);
        }
        return;
    }
    if (!gm || !gm->state().cutscene_on()) Trigger_check(hit.object);
}

void Player_Trigger::Trigger_check(Object* hit) {
    Dummy_object = hit;
    if (!hit) return;
    GameManager* gm = GameManager::instance.get();
    const int level = gm ? gm->state().level() : -1;
    if (hit->tag == "Pick") {
        picked = false;
        if (gm) {
            gm->pick_show_Demo();
            show(gm->ui_setting.pick_btn, true);
        }
        if (level == kAutoLevel) start_coroutine(PickAfterDelay(kAutoDelay));
    } else if (hit->tag == "Doorin" || hit->tag == "Doorout") {
        doorOpened = false;
        if (level == kAutoLevel) start_coroutine(OpenDoorAfterDelay(kAutoDelay));
        if (level == kDoorsAtOnceLevel) {
            start_coroutine(OpenDoorAfterDelay(0));  // no hint and no button in that level
            return;
        }
        if (gm) {
            gm->Door_show_Demo();
            show(gm->ui_setting.Door_open, true);
        }
    } else if (gm) {
        show(gm->ui_setting.pick_btn, false);
        show(gm->ui_setting.Door_open, false);
    }
}

void Player_Trigger::Door_Button() {
    Object* target = Dummy_object.get();
    if (!target) return;
    auto* handler = target->get_component<Event_Handler>();
    if (!handler) return;
    // Set before the list runs, so an OpenDoorAfterDelay that resumes while the flag still holds
    // does nothing.
    doorOpened = true;
    handler->Action_PerForm.Invoke();
    if (GameManager* gm = GameManager::instance.get()) show(gm->ui_setting.Door_open, false);
}

void Player_Trigger::Pick_Button() {
    Object* target = Dummy_object.get();
    if (!target) return;
    // Set even when the target has no Event_Handler, unlike doorOpened, which Door_Button sets
    // only once it has found one.
    picked = true;
    auto* handler = target->get_component<Event_Handler>();
    if (!handler) return;
    handler->Action_PerForm.Invoke();
    Hand::acted_on(target);  // what she picked shows in her hand, and a place for it empties it
    if (GameManager* gm = GameManager::instance.get()) show(gm->ui_setting.pick_btn, false);
}

Routine Player_Trigger::OpenDoorAfterDelay(float delay) {
    co_await wait_seconds(delay);
    // The flag is read after the wait, not before it, so a press during the delay counts.
    if (!doorOpened) {
        if (GameManager* gm = GameManager::instance.get()) call_operation(*gm, "AutoDoorOpen");
        doorOpened = true;
    }
}

Routine Player_Trigger::PickAfterDelay(float delay) {
    co_await wait_seconds(delay);
    if (!picked) {
        Log::info("auto");
        if (GameManager* gm = GameManager::instance.get()) call_operation(*gm, "AutoPick");
        picked = true;
    }
}

void Player_Trigger::describe(Describe<Player_Trigger>& d) {
    d.base<Component>();
    d.static_field("Dummy_object", &Player_Trigger::Dummy_object);
    d.state("doorOpened", &Player_Trigger::doorOpened).state("picked", &Player_Trigger::picked);
    d.op("Trigger_check", &Player_Trigger::Trigger_check);
    d.op("Door_Button", &Player_Trigger::Door_Button).op("Pick_Button", &Player_Trigger::Pick_Button);
}

}  // namespace hd
