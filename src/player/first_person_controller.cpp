// Creation, scene start and the frame step of the first-person controller: look, zoom and the
// sprint timers. Walking, jumping, crouching, the ground test and head bob are in
// first_person_controller_motion.cpp.
#include "player/first_person_controller.h"

#include <algorithm>

#include "common/game_statics.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "save/access_options.h"

namespace hd {

// A one-time request shared by all controllers: the next Look() to run sets its pitch to 18 and
// clears the flag.
bool FirstPersonController::shouldChangePitch = false;

namespace {

float blend(float a, float b, float f) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); }

void set_active(const Ref<Image>& image, bool on) {
    if (image) image->object()->set_active(on);
}

void set_size(const Ref<Image>& image, Vec2 size) {
    if (!image) return;
    if (auto* rect = image->object()->get_component<RectTransform>()) rect->size_delta = size;
}

}  // namespace

// Each message has its own flag, so a problem met every frame is logged once and not once a frame.
void FirstPersonController::warn_once(bool& said, const char* what) {
    if (said) return;
    said = true;
    Log::warning("FirstPersonController on " + object()->path() + ": " + what);
}

// The options the player has chosen replace the scene's settings; the rest stay as the scene
// has them.
void FirstPersonController::apply_access_options() {
    const AccessOptions o = AccessOptions::load();
    // The sprint view must be shifted while fov still holds the scene's value. With fov 60,
    // sprintFOV 80 and a chosen 75, sprintFOV becomes 95 and then fov 75.
    if (AccessOptions::chosen(AccessOptions::kFov)) {
        sprintFOV += o.fov - fov;  // the sprint widens the chosen view as much as the scene's
        fov = o.fov;
    }
    // Comes after the step above so that it copies the chosen fov; sprinting then leaves the view
    // as wide as walking. Here and for the camera bob only a choice of "off" acts, and "on" keeps
    // the scene's setting.
    if (AccessOptions::chosen(AccessOptions::kSprintFov) && !o.sprint_fov) sprintFOV = fov;
    if (AccessOptions::chosen(AccessOptions::kCameraBob) && !o.camera_bob) enableHeadBob = false;
    if (AccessOptions::chosen(AccessOptions::kHoldCrouch)) holdToCrouch = o.hold_crouch;
    if (AccessOptions::chosen(AccessOptions::kHoldSprint)) hold_to_sprint = o.hold_sprint;
}

void FirstPersonController::Awake() {
    // First, because the camera below takes its starting view from fov.
    apply_access_options();
    rb = object()->get_component<Rigidbody>();
    // Her children are not yet marked active while she wakes: look past the flag.
    crosshairObject = object()->get_component_in_children<Image>(true);
    if (playerCamera) playerCamera->field_of_view = fov;
    // The scale and the joint's position are noted as the scene has them, before crouching or head
    // bob can change them.
    originalScale = transform()->local_scale();
    if (joint) jointOriginalPos = joint->local_position();
    if (!unlimitedSprint) {
        sprintRemaining = sprintDuration;
        // sprintCooldown itself is counted down, so its full length is kept here to restore it
        // from.
        sprintCooldownReset = sprintCooldown;
    }
}

void FirstPersonController::Start() {
    if (crosshair) {
        if (crosshairObject) {
            crosshairObject->set_picture(crosshairImage);
            crosshairObject->color = crosshairColor;
        }
    } else if (crosshairObject) {
        crosshairObject->object()->set_active(false);
    }

    sprintBarCG = object()->get_component_in_children<CanvasGroup>();
    if (useSprintBar) {
        set_active(sprintBarBG, true);
        set_active(sprintBar, true);
        // The width and height settings are fractions, not hundredths: 0.3 of a 1920 pixel screen
        // gives 576. The bar is made 2 smaller each way, 574 here, so the background shows around
        // it.
        sprintBarWidth = float(Engine::get().screen_width()) * sprintBarWidthPercent;
        sprintBarHeight = float(Engine::get().screen_height()) * sprintBarHeightPercent;
        set_size(sprintBarBG, {sprintBarWidth, sprintBarHeight});
        set_size(sprintBar, {sprintBarWidth - 2, sprintBarHeight - 2});
        // The bar begins full, so it begins invisible.
        if (hideBarWhenFull && sprintBarCG) sprintBarCG->set_alpha(0);
    } else {
        set_active(sprintBarBG, false);
        set_active(sprintBar, false);
    }
}

// Zoom runs before the sprint step, so while sprinting the sprint has the last word on the view
// and on isZoomed. The jump test comes before CheckGround and therefore relies on the ground
// result of an earlier step.
void FirstPersonController::Update() {
    const float t = float(Engine::get().time.delta_time);
    if (cameraCanMove) Look();
    if (enableZoom) Zoom(t);
    if (enableSprint) {
        // In switch mode each press flips the sprint; with hold_to_sprint the flag is left alone
        // here.
        if (!hold_to_sprint && Input::get_key_down(sprintKey)) sprint_switched_on = !sprint_switched_on;
        sprint_bookkeeping(t);
    }
    if (enableJump && Input::get_key_down(jumpKey) && isGrounded) Jump();
    if (enableCrouch) crouch_input();
    CheckGround();
    if (enableHeadBob) HeadBob(t);
}

void FirstPersonController::Look() {
    const float mx = Input::get_axis("Mouse X"), my = Input::get_axis("Mouse Y");
    // The yaw is read back from the body, so a turn made by other code is kept. The pitch lives in
    // its own field, so a tilt set directly on the camera is overwritten by the next Look().
    yaw = transform()->local_euler().y + mx * mouseSensitivity;

    // A vertical look may finish the look step of the tutorial.
    if (my != 0)
        if (PlayerReports::looked_vertically) PlayerReports::looked_vertically();

    // The requested pitch replaces this frame's vertical mouse movement, but still goes through
    // the limits below.
    if (shouldChangePitch) {
        pitch = 18;
        shouldChangePitch = false;
    } else {
        pitch += invertCamera ? my * mouseSensitivity : -my * mouseSensitivity;
    }
    // The range is not symmetric: a maxLookAngle of 80 allows -15 to 80, and one of 50 allows 15
    // to 50.
    const float lowest = 65 - maxLookAngle, highest = maxLookAngle;
    if (pitch < lowest) pitch = lowest;
    else if (pitch > highest) pitch = highest;

    // The body takes only the yaw and stays upright; the tilt goes to the camera alone.
    transform()->set_local_euler({0, yaw, 0});
    if (playerCamera) playerCamera->transform()->set_local_euler({pitch, 0, 0});
    else warn_once(warned_camera_, "playerCamera is not set; the view does not tilt");
}

void FirstPersonController::set_field_of_view(float target, float rate) {
    // Covers a share of the remaining distance each time, so the change slows as it nears the
    // target. From 60 towards 30 at rate 0.1 the view goes to 57, then 54.3.
    if (playerCamera) playerCamera->field_of_view = blend(playerCamera->field_of_view, target, rate);
}

void FirstPersonController::Zoom(float t) {
    // Without holdToZoom a press switches the zoom; with it the zoom lasts from press to release.
    // Both ignore the key during a sprint, and a release missed there does no harm because
    // sprint_bookkeeping clears isZoomed.
    if (!holdToZoom) {
        if (Input::get_key_down(zoomKey) && !isSprinting) isZoomed = !isZoomed;
    } else if (!isSprinting) {
        if (Input::get_key_down(zoomKey)) isZoomed = true;
        else if (Input::get_key_up(zoomKey)) isZoomed = false;
    }
    if (isZoomed) set_field_of_view(zoomFOV, zoomStepTime * t);
    else if (!isSprinting) set_field_of_view(fov, zoomStepTime * t);
}

void FirstPersonController::sprint_bookkeeping(float t) {
    if (isSprinting) {
        isZoomed = false;
        set_field_of_view(sprintFOV, sprintFOVStepTime * t);
        if (!unlimitedSprint) {
            // Running out ends the sprint and starts the cooldown, whose first step is taken
            // further down in this same call.
            sprintRemaining -= t;
            if (sprintRemaining <= 0) {
                isSprinting = false;
                isSprintCooldown = true;
                sprint_switched_on = false;  // a switched-on sprint ends with the bar
            }
        }
    } else {
        // Refills one second for each second not sprinting, during the cooldown too: 4.99 plus
        // 0.02 stops at a duration of 5. The inner max keeps the upper bound from falling below
        // the lower one, which std::clamp does not allow.
        sprintRemaining = std::clamp(sprintRemaining + t, 0.0f, std::max(sprintDuration, 0.0f));
    }

    if (isSprintCooldown) {
        sprintCooldown -= t;
        if (sprintCooldown <= 0) isSprintCooldown = false;
    } else {
        // The full length is restored on the first call that finds no cooldown running, ready for
        // the next one.
        sprintCooldown = sprintCooldownReset;
    }

    if (useSprintBar && !unlimitedSprint && sprintBar) {
        // A zero duration would make the bar's scale NaN; show it empty instead.
        float part = sprintDuration > 0 ? sprintRemaining / sprintDuration : 0;
        // Scaled in x only: 2 seconds left of 5 give 0.4 of the width.
        sprintBar->transform()->set_local_scale({part, 1, 1});
    }
}

void FirstPersonController::describe(Describe<FirstPersonController>& d) {
    using F = FirstPersonController;
    // Members are registered under text names: field for settings, state for values worked out
    // while running. sprintCooldown is a field although it also counts down at run time. A new
    // member is not covered until it is added here.
    d.base<Component>();
    d.state("rb", &F::rb);
    d.field("playerCamera", &F::playerCamera).field("fov", &F::fov).field("invertCamera", &F::invertCamera);
    d.field("cameraCanMove", &F::cameraCanMove).field("mouseSensitivity", &F::mouseSensitivity);
    d.field("maxLookAngle", &F::maxLookAngle).field("crosshair", &F::crosshair);
    d.field("crosshairImage", &F::crosshairImage).field("crosshairColor", &F::crosshairColor);
    d.state("yaw", &F::yaw).state("pitch", &F::pitch).state("crosshairObject", &F::crosshairObject);
    d.field("enableZoom", &F::enableZoom).field("holdToZoom", &F::holdToZoom).field("zoomKey", &F::zoomKey);
    d.field("zoomFOV", &F::zoomFOV).field("zoomStepTime", &F::zoomStepTime).state("isZoomed", &F::isZoomed);
    d.field("playerCanMove", &F::playerCanMove).field("walkSpeed", &F::walkSpeed);
    d.field("maxVelocityChange", &F::maxVelocityChange).state("isWalking", &F::isWalking);
    d.field("enableSprint", &F::enableSprint).field("unlimitedSprint", &F::unlimitedSprint);
    d.field("sprintKey", &F::sprintKey).field("sprintSpeed", &F::sprintSpeed);
    d.field("sprintDuration", &F::sprintDuration).field("sprintCooldown", &F::sprintCooldown);
    d.field("sprintFOV", &F::sprintFOV).field("sprintFOVStepTime", &F::sprintFOVStepTime);
    d.field("useSprintBar", &F::useSprintBar).field("hideBarWhenFull", &F::hideBarWhenFull);
    d.field("sprintBarBG", &F::sprintBarBG).field("sprintBar", &F::sprintBar);
    d.field("sprintBarWidthPercent", &F::sprintBarWidthPercent)
        .field("sprintBarHeightPercent", &F::sprintBarHeightPercent);
    d.state("sprintBarCG", &F::sprintBarCG).state("isSprinting", &F::isSprinting);
    d.state("sprintRemaining", &F::sprintRemaining);
    d.state("sprintBarWidth", &F::sprintBarWidth).state("sprintBarHeight", &F::sprintBarHeight);
    d.state("isSprintCooldown", &F::isSprintCooldown).state("sprintCooldownReset", &F::sprintCooldownReset);
    d.field("enableJump", &F::enableJump).field("jumpKey", &F::jumpKey).field("jumpPower", &F::jumpPower);
    d.state("isGrounded", &F::isGrounded);
    // The sprint option's registered name, holdToSprint, differs from its member hold_to_sprint,
    // so the two must not be assumed to match.
    d.field("enableCrouch", &F::enableCrouch)
        .field("holdToCrouch", &F::holdToCrouch)
        .field("holdToSprint", &F::hold_to_sprint);
    d.field("crouchKey", &F::crouchKey).field("crouchHeight", &F::crouchHeight);
    d.field("speedReduction", &F::speedReduction).state("isCrouched", &F::isCrouched);
    d.state("originalScale", &F::originalScale);
    d.field("enableHeadBob", &F::enableHeadBob).field("joint", &F::joint).field("bobSpeed", &F::bobSpeed);
    d.field("bobAmount", &F::bobAmount).state("jointOriginalPos", &F::jointOriginalPos).state("timer", &F::timer);
    d.static_field("shouldChangePitch", &F::shouldChangePitch);
    d.op("Jump", &F::Jump).op("Crouch", &F::Crouch);
}

}  // namespace hd
