#pragma once
// The mother's first-person controller: look, zoom, sprint with its bar, jump, crouch, the
// ground test and head bob every frame; walking by velocity changes every physics step. It sits
// on the player object with a Rigidbody; the camera and the bob joint are children. Input comes
// only from the on-screen controls, so hiding them freezes the player.
#include <string>

#include "engine/component.h"
#include "engine/input/key_code.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace hd {

class Camera;
class CanvasGroup;
class Image;
class Rigidbody;
class Transform;

class FirstPersonController : public Component {
public:
    // Look.
    Ref<Camera> playerCamera;
    float fov = 60;
    bool invertCamera = false;
    bool cameraCanMove = true;
    float mouseSensitivity = 2;
    float maxLookAngle = 50;  // upper pitch bound; the lower one is 65 minus this
    bool crosshair = true;
    std::string crosshairImage;  // picture name; empty draws a plain mark
    Color crosshairColor{1, 1, 1, 1};

    // Zoom.
    bool enableZoom = true;
    bool holdToZoom = false;
    KeyCode zoomKey = KeyCode::Mouse1;
    float zoomFOV = 30;
    float zoomStepTime = 5;

    // Walking and sprinting.
    bool playerCanMove = true;
    float walkSpeed = 5;
    float maxVelocityChange = 10;
    bool enableSprint = true;
    bool unlimitedSprint = false;
    KeyCode sprintKey = KeyCode::LeftShift;
    bool hold_to_sprint = true;  // sprint while the key is held (false: each press switches it)
    float sprintSpeed = 7;
    float sprintDuration = 5;
    float sprintCooldown = 0.5f;  // while cooling down, the seconds left
    float sprintFOV = 80;
    float sprintFOVStepTime = 10;
    bool useSprintBar = true;
    bool hideBarWhenFull = true;
    Ref<Image> sprintBarBG;
    Ref<Image> sprintBar;  // its horizontal scale shows the sprint left
    float sprintBarWidthPercent = 0.3f;
    float sprintBarHeightPercent = 0.015f;

    // Jump and crouch.
    bool enableJump = true;
    KeyCode jumpKey = KeyCode::Space;
    float jumpPower = 5;
    bool enableCrouch = true;
    bool holdToCrouch = true;
    KeyCode crouchKey = KeyCode::LeftControl;
    float crouchHeight = 0.75f;  // vertical scale while crouched
    float speedReduction = 0.5f;

    // Head bob.
    bool enableHeadBob = true;
    Ref<Transform> joint;
    float bobSpeed = 10;
    Vec3 bobAmount{0.15f, 0.05f, 0};

    // Raised by the gameplay controller after it moves the player; the next look puts the pitch to 18.
    static bool shouldChangePitch;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Jump();
    void Crouch();  // toggles between standing and crouched

    static void describe(Describe<FirstPersonController>& d);

private:
    void Look();
    void Zoom(float t);
    void sprint_bookkeeping(float t);
    void crouch_input();
    void CheckGround();
    void HeadBob(float t);
    void set_field_of_view(float target, float rate);
    void fade_bar(float delta);
    void warn_once(bool& said, const char* what);
    void apply_access_options();
    bool sprint_wanted() const;

    Ref<Rigidbody> rb;
    float yaw = 0;
    float pitch = 0;
    Ref<Image> crosshairObject;
    bool isZoomed = false;
    bool isWalking = false;
    Ref<CanvasGroup> sprintBarCG;
    bool isSprinting = false;
    float sprintRemaining = 0;
    float sprintBarWidth = 0;
    float sprintBarHeight = 0;
    bool isSprintCooldown = false;
    float sprintCooldownReset = 0;
    bool isGrounded = false;
    bool isCrouched = false;
    Vec3 originalScale{1, 1, 1};
    Vec3 jointOriginalPos;
    float timer = 0;
    bool sprint_switched_on = false;  // toggle mode: the last press switched the sprint on

    // Missing scene wiring is reported once, not every frame.
    bool warned_camera_ = false, warned_body_ = false, warned_joint_ = false;
};

}  // namespace hd
