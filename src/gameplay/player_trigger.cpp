#include "gameplay/player_trigger.h"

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

}  // namespace

void Player_Trigger::FixedUpdate() {
    GameManager* gm = GameManager::instance.get();
    if (!gm && !warned_) {
        warned_ = true;
        Log::warning("Player_Trigger on " + object()->path() +
                     ": no GameManager in the scene; the interaction buttons stay as they are");
    }
    RaycastHit hit;
    Transform* t = transform();
    if (!Physics::raycast(t->position(), t->forward(), hit, kReach, kIgnorePlayerLayer)) {
        if (gm) {
            show(gm->ui_setting.pick_btn, false);
            show(gm->ui_setting.Door_open, false);
        }
        return;
    }
    if (!GameManager::Show_CutScene) Trigger_check(hit.object);
}

void Player_Trigger::Trigger_check(Object* hit) {
    Dummy_object = hit;
    if (!hit) return;
    GameManager* gm = GameManager::instance.get();
    const int level = gm ? gm->Level_Num : -1;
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
    doorOpened = true;
    handler->Action_PerForm.Invoke();
    if (GameManager* gm = GameManager::instance.get()) show(gm->ui_setting.Door_open, false);
}

void Player_Trigger::Pick_Button() {
    Object* target = Dummy_object.get();
    if (!target) return;
    picked = true;
    auto* handler = target->get_component<Event_Handler>();
    if (!handler) return;
    handler->Action_PerForm.Invoke();
    Hand::acted_on(target);  // what she picked shows in her hand, and a place for it empties it
    if (GameManager* gm = GameManager::instance.get()) show(gm->ui_setting.pick_btn, false);
}

Routine Player_Trigger::OpenDoorAfterDelay(float delay) {
    co_await wait_seconds(delay);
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
