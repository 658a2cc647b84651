// The first-person controller's body: walking and sprinting by velocity changes every physics
// step, jumping, crouching, the ground test and head bob.
#include <algorithm>
#include <cmath>

#include "common/game_statics.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "player/first_person_controller.h"

namespace hd {

namespace {
constexpr float kGroundRay = 0.5f;  // from half the player's height down
}

void FirstPersonController::FixedUpdate() {
    if (!playerCanMove) return;
    if (!rb) {
        warn_once(warned_body_, "no Rigidbody on the player; it cannot walk");
        return;
    }
    const float t = float(Engine::get().time.fixed_delta_time);
    const float h = Input::get_axis("Horizontal"), v = Input::get_axis("Vertical");

    // Walking forward or back only counts on the ground; sideways counts anywhere.
    if (h != 0 || (v != 0 && isGrounded)) {
        isWalking = true;
        if (PlayerReports::walked) PlayerReports::walked();
    } else {
        isWalking = false;
    }

    const bool sprinting = enableSprint && sprint_wanted() && sprintRemaining > 0 && !isSprintCooldown;
    const Vec3 target = transform()->rotation() * Vec3{h, 0, v} * (sprinting ? sprintSpeed : walkSpeed);
    Vec3 change = target - rb->velocity();
    change.x = std::clamp(change.x, -maxVelocityChange, maxVelocityChange);
    change.z = std::clamp(change.z, -maxVelocityChange, maxVelocityChange);
    change.y = 0;  // gravity and jumps own the vertical speed

    if (sprinting) {
        if (change.x != 0 || change.z != 0) {
            isSprinting = true;
            if (isCrouched) Crouch();
            if (hideBarWhenFull && !unlimitedSprint) fade_bar(5 * t);
        }
    } else {
        isSprinting = false;
        if (hideBarWhenFull && sprintRemaining == sprintDuration) fade_bar(-3 * t);
    }
    rb->add_force(change, ForceMode::VelocityChange);
}

bool FirstPersonController::sprint_wanted() const {
    return hold_to_sprint ? Input::get_key(sprintKey) : sprint_switched_on;
}

void FirstPersonController::fade_bar(float delta) {
    if (sprintBarCG) sprintBarCG->set_alpha(sprintBarCG->alpha + delta);
}

void FirstPersonController::Jump() {
    if (isGrounded) {
        if (rb) rb->add_force({0, jumpPower, 0}, ForceMode::Impulse);
        isGrounded = false;
    }
    if (isCrouched && !holdToCrouch) Crouch();  // a jump ends a toggled crouch
}

void FirstPersonController::Crouch() {
    if (isCrouched) {
        transform()->set_local_scale(originalScale);
        walkSpeed /= speedReduction;
        isCrouched = false;
    } else {
        transform()->set_local_scale({originalScale.x, crouchHeight, originalScale.z});
        walkSpeed *= speedReduction;
        isCrouched = true;
    }
}

void FirstPersonController::crouch_input() {
    const bool pressed = Input::get_key_down(crouchKey), released = Input::get_key_up(crouchKey);
    if (!holdToCrouch) {
        if (pressed) Crouch();
        return;
    }
    // Hold mode crouches on the press and stands on the release, each only from the other
    // state: a sprint may already have stood her up, and toggling then would stack the speed
    // factor onto walkSpeed again.
    if (pressed) {
        if (!isCrouched) Crouch();
    } else if (released) {
        if (isCrouched) Crouch();
    }
}

void FirstPersonController::CheckGround() {
    Transform* t = transform();
    const Vec3 origin = t->position() - Vec3{0, t->local_scale().y * 0.5f, 0};
    const Vec3 down = t->rotation() * Vec3{0, -1, 0};
    isGrounded = Physics::raycast(origin, down, kGroundRay);
}

void FirstPersonController::HeadBob(float t) {
    if (!joint) {
        warn_once(warned_joint_, "joint is not set; no head bob");
        return;
    }
    if (isWalking) {
        const float rate = isSprinting ? bobSpeed + sprintSpeed : isCrouched ? bobSpeed * speedReduction : bobSpeed;
        timer += t * rate;
        joint->set_local_position(jointOriginalPos + bobAmount * std::sin(timer));
    } else {
        timer = 0;
        const float f = std::clamp(t * bobSpeed, 0.0f, 1.0f);
        joint->set_local_position(lerp(joint->local_position(), jointOriginalPos, f));
    }
}

}  // namespace hd
