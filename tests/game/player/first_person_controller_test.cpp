// The first-person controller in a small world, driven by the device input through the
// on-screen controls: look and its pitch bounds, walking, sprint and its cooldown and bar,
// crouch and jump, the ground test, head bob, and its tutorial hooks.
#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/player/player_fixture.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

// The construction defaults, so the numbers below read as the controller's own rules.
const char* kDefaults =
    R"("walkSpeed": 5, "sprintSpeed": 7, "jumpPower": 5, "bobAmount": [0.15, 0.05, 0], "crouchHeight": 0.75)";

// Leaves y out, so falling or jumping does not count as walking speed.
float horizontal_speed(Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// The pointers below belong to the current world. A test that calls TearDown and SetUp again must
// spawn, or load and look them up, before it uses them. Tests that call load directly fill only
// the pointers they need.
class ControllerTest : public PlayerWorld {
protected:
    // The player on the floor with the given controller fields, then a few frames to settle.
    void spawn(const std::string& fields = "", bool floor = true) {
        // The defaults come first and the test's fields after them, so a field named in both
        // stands twice in the object, the test's value last.
        std::string all = std::string(kDefaults) + (fields.empty() ? "" : ", " + fields);
        load((floor ? std::string(kFloor) + "," : "") + player_entry(all) + "," + kControls);
        player = find("/Player");
        fpc = component<FirstPersonController>("/Player");
        body = component<Rigidbody>("/Player");
        camera = component<Camera>("/Player/Joint/PlayerCamera");
        frames(3);
    }
    // Frames until the controller's flag reads `want`, at most `limit`; the game time it took.
    double until(const char* field, bool want, int limit = 1200) {
        // Measured on the engine's clock. A flag that already reads `want` costs no frame and
        // returns 0.
        double start = engine->time.time;
        // The limit keeps a flag that never changes from hanging the run. The check after the loop
        // then reports it, and the time spent is still returned.
        for (int i = 0; i < limit && flag(fpc, field) != want; ++i) frames(1);
        EXPECT_EQ(flag(fpc, field), want) << field << " never became " << want;
        return engine->time.time - start;
    }

    Object* player = nullptr;
    FirstPersonController* fpc = nullptr;
    Rigidbody* body = nullptr;
    Camera* camera = nullptr;
};

// One row of look settings and held input, with the pitch it must end at. The rows fit a lower
// bound of 65 minus maxLookAngle: 50 gives 15 and 80 gives -15. The upper bound is maxLookAngle
// itself.
struct PitchCase {
    const char* name;
    float maxLookAngle;
    bool invert;
    float mouse_y;  // held for the frames below, after the pitch has settled at the lower bound
    int frames;
    float expected;
};

TEST_F(ControllerTest, PitchStaysBetweenItsBounds) {
    // A held axis of 1 moves the pitch 2 degrees a frame. Five frames from 15 therefore give 25,
    // while 60 frames ask for 120 degrees, far more than the 35 between the bounds, so those rows
    // end on a bound.
    const PitchCase cases[] = {
        {"resting pitch is lifted to the lower bound", 50, false, 0, 1, 15},
        {"looking down stops at the upper bound", 50, false, -1, 60, 50},
        {"looking up stops at the lower bound", 50, false, 1, 60, 15},
        {"a few frames of input land inside", 50, false, -1, 5, 25},
        {"inverted look turns the other way", 50, true, 1, 60, 50},
        {"a wider angle lowers the lower bound below level", 80, false, 1, 120, -15},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set up a world for the test, so each row drops the one it
        // finds and builds its own. Without this, pitch and held axes would carry over from the
        // row before.
        TearDown();
        SetUp();
        spawn("\"maxLookAngle\": " + std::to_string(c.maxLookAngle) +
              ", \"invertCamera\": " + (c.invert ? "true" : "false"));
        axis("Mouse Y", c.mouse_y);
        frames(c.frames);
        EXPECT_NEAR(number(fpc, "pitch"), c.expected, 1e-4);
        Vec3 tilt = camera->transform()->local_euler();
        // The camera's angle is compared in the 0 to 360 range, so an expected pitch of -15 is
        // looked for as 345.
        EXPECT_NEAR(tilt.x, wrap360(c.expected), 1e-2);
        // Shifting by half a turn moves the seam away from zero: a yaw of 0.001 and one of 359.999
        // both land close to 180.
        EXPECT_NEAR(wrap360(tilt.y + 180), 180, 1e-2);  // the camera only tilts; the body turns
    }
}

TEST_F(ControllerTest, MovedPlayerLooksAt18ForOneFrameWhateverTheInput) {
    spawn();
    axis("Mouse Y", -1);
    // At 2 degrees a frame, 30 frames are more than enough to go from 15 to the upper bound of 50.
    frames(30);
    ASSERT_NEAR(number(fpc, "pitch"), 50, 1e-4);

    // A static of the class, not a field of this player, so it is set without the instance. The
    // next frame uses it up and clears it.
    FirstPersonController::shouldChangePitch = true;
    frames(1);
    // Mouse Y is still held at -1 here. Had the input been added in the same frame, the pitch
    // would read 20 already.
    EXPECT_FLOAT_EQ(number(fpc, "pitch"), 18);
    EXPECT_FALSE(FirstPersonController::shouldChangePitch);
    frames(1);
    EXPECT_NEAR(number(fpc, "pitch"), 20, 1e-4);  // the input applies again
}

TEST_F(ControllerTest, HorizontalLookTurnsTheBody) {
    spawn();
    axis("Mouse X", 1);
    // Ten frames at 2 degrees each make the 20 degrees expected of both the body and the yaw
    // field.
    frames(10);
    EXPECT_NEAR(player->transform()->local_euler().y, 20, 1e-2);
    EXPECT_NEAR(number(fpc, "yaw"), 20, 1e-2);
    // The turn has to stop before she walks, or the heading would move on from 20 while the speed
    // builds up.
    axis("Mouse X", 0);
    axis("Vertical", 1);
    frames(30);
    Vec3 v = body->velocity();
    // With x first and z second, atan2 measures the angle from the z axis toward x, the same sense
    // as the body's yaw, so the two compare directly.
    EXPECT_NEAR(std::atan2(v.x, v.z) * kRad2Deg, 20, 0.5);  // walks the way she faces
}

TEST_F(ControllerTest, WalkingSpeedFollowsTheStickWithLimitedSteps) {
    spawn("\"maxVelocityChange\": 10");
    axis("Horizontal", 1);
    axis("Vertical", 1);
    frames(30);
    // Both axes at 1 add up as a diagonal: 5 along x and 5 along z give about 7.07.
    EXPECT_NEAR(horizontal_speed(body->velocity()), 5 * std::sqrt(2.0f), 0.1);  // not normalised
    EXPECT_TRUE(flag(fpc, "isWalking"));

    // With small steps the speed builds up by at most the limit per physics step.
    TearDown();
    SetUp();
    // The target of 20 is far out of reach in six frames at 0.5 a step, so the limit alone decides
    // the speed.
    spawn("\"maxVelocityChange\": 0.5, \"walkSpeed\": 20");
    // The limit applies per physics step and frames need not match steps, so the steps are counted
    // from the fixed clock.
    double t0 = engine->time.fixed_time;
    axis("Vertical", 1);
    frames(6);
    // Rounded rather than cut off, since the division can land just under a whole number.
    int steps = int(std::lround((engine->time.fixed_time - t0) / engine->time.fixed_delta_time));
    // With only a step or two the lower bound below would prove next to nothing.
    ASSERT_GT(steps, 2);
    EXPECT_LE(body->velocity().z, 0.5f * float(steps) + 1e-3f);
    // Together the two bounds pin the speed to within one step's gain: five steps would have to
    // give more than 2.0 and at most 2.5.
    EXPECT_GT(body->velocity().z, 0.5f * float(steps - 1));
}

TEST_F(ControllerTest, SprintRunsOutCoolsDownAndRefills) {
    spawn();
    axis("Vertical", 1);
    key(KeyCode::LeftShift, true);
    double sprinted = 0;
    // The few frames before the flag turns on are not counted, because the bar drains only from
    // then.
    until("isSprinting", true, 10);
    frames(30);
    // The 30 frames just run, at 60 a second. The remaining time is added once the cooldown
    // begins.
    sprinted += 0.5;
    EXPECT_NEAR(horizontal_speed(body->velocity()), 7, 0.1);

    // A full bar lasts its duration, then sprint is refused for the cooldown.
    sprinted += until("isSprintCooldown", true, 400);
    // Half a second here plus about 4.5 while waiting makes the full bar of 5 seconds.
    EXPECT_NEAR(sprinted, 5.0, 0.05);
    EXPECT_FALSE(flag(fpc, "isSprinting"));
    // The last frame may take the bar slightly past empty, so zero is an upper limit here and not
    // the exact value.
    EXPECT_LE(number(fpc, "sprintRemaining"), 0);

    double cooled = 0;
    float remaining_before = number(fpc, "sprintRemaining");
    // Shift and the stick stay held throughout, so it is the cooldown that keeps her from
    // sprinting. The cap of 2 seconds ends the loop if the flag never clears.
    while (flag(fpc, "isSprintCooldown") && cooled < 2) {
        frames(1);
        cooled += 1.0 / 60;
        EXPECT_FALSE(flag(fpc, "isSprinting"));
    }
    EXPECT_NEAR(cooled, 0.5, 0.04);
    // The bar gains one second of sprint per second, so its rise equals the time cooled. It is
    // measured from the value at the start, which may be just below zero.
    EXPECT_NEAR(number(fpc, "sprintRemaining") - remaining_before, cooled, 0.04);  // refills meanwhile
    EXPECT_NEAR(horizontal_speed(body->velocity()), 5, 0.1);
    frames(1);
    // The field is itself the countdown, so it must be back at its full 0.5 one frame after the
    // cooldown ends.
    EXPECT_FLOAT_EQ(fpc->sprintCooldown, 0.5f);  // the countdown starts afresh next time
}

// The stick stays centred. Holding the key for a whole second must neither drain the bar nor bring
// it into view.
TEST_F(ControllerTest, SprintKeyAloneDoesNotSprint) {
    spawn();
    key(KeyCode::LeftShift, true);
    frames(60);
    EXPECT_FALSE(flag(fpc, "isSprinting"));
    EXPECT_FLOAT_EQ(number(fpc, "sprintRemaining"), 5);
    EXPECT_FLOAT_EQ(component<CanvasGroup>("/Player/PlayerHUD/SprintBar")->alpha, 0);
}

TEST_F(ControllerTest, SprintBarShowsWhileInUseAndHidesOnceFull) {
    spawn();
    auto* bg = component<RectTransform>("/Player/PlayerHUD/SprintBar/SprintBarBG");
    auto* fill = component<RectTransform>("/Player/PlayerHUD/SprintBar/SprintBarBG/SprintBarFill");
    auto* group = component<CanvasGroup>("/Player/PlayerHUD/SprintBar");
    // The bar is sized from a 1920 by 1080 screen: 30 percent of the width is 576 and 1.5 percent
    // of the height is 16.2. The fill is 2 smaller each way, 574 by 14.2.
    EXPECT_NEAR(bg->size_delta.x, 1920 * 0.3f, 1e-3);
    EXPECT_NEAR(bg->size_delta.y, 1080 * 0.015f, 1e-3);
    EXPECT_NEAR(fill->size_delta.x, 1920 * 0.3f - 2, 1e-3);
    EXPECT_NEAR(fill->size_delta.y, 1080 * 0.015f - 2, 1e-3);
    EXPECT_FLOAT_EQ(group->alpha, 0);

    axis("Vertical", 1);
    key(KeyCode::LeftShift, true);
    // At 5 per second, a tenth of a second brings the alpha to about 0.5. The wide bounds allow
    // for a frame or two either way.
    seconds(0.1);
    EXPECT_GT(group->alpha, 0.2f);  // 5 per second
    EXPECT_LT(group->alpha, 0.7f);
    seconds(0.9);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // The fill is scaled by the share of sprint left. After about one second of the five, that is
    // near 0.8.
    EXPECT_NEAR(fill->transform()->local_scale().x, number(fpc, "sprintRemaining") / 5, 1e-4);
    EXPECT_LT(fill->transform()->local_scale().x, 0.85f);

    key(KeyCode::LeftShift, false);
    // Half a second of rest returns only about half of the second spent, so the bar must stay
    // fully visible.
    seconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1);  // not full yet
    until("isWalking", true);
    while (number(fpc, "sprintRemaining") < 5) frames(1);
    // Fading starts only when the bar is full, so 0.2 seconds at 3 per second leaves about 0.4.
    seconds(0.2);
    EXPECT_LT(group->alpha, 0.75f);  // 3 per second once full
    EXPECT_GT(group->alpha, 0.25f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

// What the player does in a crouch row. Each act runs enough frames for its effect to settle
// before the next one starts.
enum class Act { PressCrouch, ReleaseCrouch, TapJump, SprintAWhile };

// The acts run in order in one world, and only the state after the last of them is checked.
struct CrouchCase {
    const char* name;
    bool holdToCrouch;
    std::vector<Act> acts;
    bool crouched;
    float scale_y;
    // Crouching halves the speed of 5 to 2.5. Standing up must undo that exactly once: in the row
    // that lets go after a sprint, undoing it twice would leave 10.
    float walkSpeed;
};

TEST_F(ControllerTest, CrouchRules) {
    using A = Act;
    const CrouchCase cases[] = {
        {"hold: pressing crouches", true, {A::PressCrouch}, true, 0.75f, 2.5f},
        {"hold: releasing stands", true, {A::PressCrouch, A::ReleaseCrouch}, false, 1, 5},
        {"hold: a jump keeps the crouch", true, {A::PressCrouch, A::TapJump}, true, 0.75f, 2.5f},
        {"hold: a sprint stands her up", true, {A::PressCrouch, A::SprintAWhile}, false, 1, 5},
        {"hold: letting go after a sprint keeps the speed",
         true,
         {A::PressCrouch, A::SprintAWhile, A::ReleaseCrouch},
         false,
         1,
         5},
        {"toggle: a tap crouches", false, {A::PressCrouch, A::ReleaseCrouch}, true, 0.75f, 2.5f},
        {"toggle: a second tap stands",
         false,
         {A::PressCrouch, A::ReleaseCrouch, A::PressCrouch, A::ReleaseCrouch},
         false,
         1,
         5},
        {"toggle: a jump stands her up", false, {A::PressCrouch, A::ReleaseCrouch, A::TapJump}, false, 1, 5},
        {"toggle: a sprint stands her up", false, {A::PressCrouch, A::ReleaseCrouch, A::SprintAWhile}, false, 1, 5},
    };
    for (const CrouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        spawn(std::string("\"holdToCrouch\": ") + (c.holdToCrouch ? "true" : "false"));
        for (Act a : c.acts) {
            switch (a) {
                case A::PressCrouch:
                    key(KeyCode::LeftControl, true);
                    frames(30);
                    break;  // she drops onto the floor
                case A::ReleaseCrouch:
                    key(KeyCode::LeftControl, false);
                    frames(30);
                    break;
                case A::TapJump:
                    // The tap lasts one frame down and one frame up. The second that follows gives
                    // her time to land again.
                    tap(KeyCode::Space);
                    frames(60);
                    break;
                case A::SprintAWhile:
                    // Sprinting needs movement as well as the key, so both are held, then both let
                    // go to leave her at rest.
                    axis("Vertical", 1);
                    key(KeyCode::LeftShift, true);
                    frames(20);
                    axis("Vertical", 0);
                    key(KeyCode::LeftShift, false);
                    frames(20);
                    break;
            }
        }
        EXPECT_EQ(flag(fpc, "isCrouched"), c.crouched);
        EXPECT_FLOAT_EQ(player->transform()->local_scale().y, c.scale_y);
        // Crouching squashes her height alone, so the width must stay as it was.
        EXPECT_FLOAT_EQ(player->transform()->local_scale().x, 1);
        EXPECT_FLOAT_EQ(fpc->walkSpeed, c.walkSpeed);
    }
}

TEST_F(ControllerTest, JumpOnlyLeavesTheGround) {
    for (float mass : {1.0f, 2.0f}) {
        SCOPED_TRACE(mass);
        TearDown();
        SetUp();
        // Loaded directly rather than through spawn, because the Rigidbody's mass has to be set in
        // the same entry.
        load(std::string(kFloor) + "," +
             R"({ "prefab": "player", "transform": { "position": [0, 0.9, 0] },
                  "components": [ { "type": "Rigidbody", "mass": )" +
             std::to_string(mass) + R"( }, { "type": "FirstPersonController", "jumpPower": 5 } ] },)" + kControls);
        fpc = component<FirstPersonController>("/Player");
        body = component<Rigidbody>("/Player");
        frames(3);
        // Without this a failed jump could not be told from a player who was never on the ground.
        ASSERT_TRUE(flag(fpc, "isGrounded"));
        key(KeyCode::Space, true);
        frames(1);
        // With jumpPower 5, a mass of 1 leaves at 5 and a mass of 2 at 2.5.
        EXPECT_NEAR(body->velocity().y, 5 / mass, 1e-3);  // an impulse: its speed depends on the mass
        // Released so that the tap made in the air counts as a new press, not as the old one still
        // held.
        key(KeyCode::Space, false);
        frames(8);
        ASSERT_FALSE(flag(fpc, "isGrounded"));

        // In the air a press does nothing: she keeps slowing under gravity.
        float before = body->velocity().y;
        tap(KeyCode::Space);
        EXPECT_LT(body->velocity().y, before);
    }
}

struct GroundCase {
    const char* name;
    float centre_height;  // of the player above the floor top
    float scale_y;
    bool floor;
    bool grounded;
};

// The rows fit a ray that starts half of scale y below her centre and reaches 0.5 further.
// Standing at 0.95 it starts at 0.45 and finds the floor; at 1.05 it starts at 0.55 and falls
// short. Crouched, half of 0.75 is 0.375, so a centre at 0.9 starts at 0.525 and misses.
TEST_F(ControllerTest, GroundTestLooksHalfAUnitBelowHalfHerHeight) {
    const GroundCase cases[] = {
        {"standing on the floor", 0.9f, 1, true, true},
        {"a hand's width above it", 0.95f, 1, true, true},
        {"out of reach", 1.05f, 1, true, false},
        {"no floor: her own body is not ground", 0.9f, 1, false, false},
        {"crouched, the ray starts lower", 0.7f, 0.75f, true, true},
        {"crouched and out of reach", 0.9f, 0.75f, true, false},
    };
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::string h = std::to_string(c.centre_height), s = std::to_string(c.scale_y);
        // Gravity is off so that she stays at the height the row gives and does not fall into
        // reach of the floor.
        load((c.floor ? std::string(kFloor) + "," : "") + R"({ "prefab": "player", "transform": { "position": [0, )" +
             h + R"(, 0], "scale": [1, )" + s + R"(, 1] },
                  "components": [ { "type": "Rigidbody", "useGravity": false } ] },)" +
             kControls);
        fpc = component<FirstPersonController>("/Player");
        frames(2);
        EXPECT_EQ(flag(fpc, "isGrounded"), c.grounded);
    }
}

TEST_F(ControllerTest, WalkingCountsSidewaysAnywhereButForwardOnlyOnTheGround) {
    struct Case {
        const char* name;
        float h, v;
        bool floor;
        bool walking;
    };
    // The airborne rows have no floor and no gravity, so she hangs in place. The sideways one uses
    // -1 to show that a negative axis counts too.
    const Case cases[] = {
        {"forward on the ground", 0, 1, true, true}, {"sideways on the ground", 1, 0, true, true},
        {"forward in the air", 0, 1, false, false},  {"sideways in the air", -1, 0, false, true},
        {"standing still", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The tutorial's movement step waits for the first walk: walking schedules its next step.
        Prefab_Data::GamePlay_Demo1_Set(1);
        load((c.floor ? std::string(kFloor) + "," : "") +
             R"({ "name": "Game", "components": [ { "type": "GameManager", "enabled": false } ] },
                { "prefab": "player", "transform": { "position": [0, 0.9, 0] },
                  "components": [ { "type": "Rigidbody", "useGravity": false } ] },)" +
             kControls);
        auto* gm = component<GameManager>("/Game");
        // Each row builds a new GameManager, so the static has to point at this row's and not at
        // one already destroyed.
        GameManager::instance = gm;
        fpc = component<FirstPersonController>("/Player");
        frames(2);
        axis("Horizontal", c.h);
        axis("Vertical", c.v);
        frames(5);
        EXPECT_EQ(flag(fpc, "isWalking"), c.walking);
        // The scheduled call stands for the tutorial hook: it must be pending exactly in the rows
        // where she counts as walking.
        EXPECT_EQ(gm->is_invoking("one_function"), c.walking);
    }
}

TEST_F(ControllerTest, FrozenPlayerKeepsItsWalkingFlag) {
    spawn();
    axis("Vertical", 1);
    frames(10);
    // The stick stays forward, so what changes from here on comes from the freeze and not from the
    // input.
    fpc->playerCanMove = false;
    frames(30);
    EXPECT_TRUE(flag(fpc, "isWalking"));
    EXPECT_LT(horizontal_speed(body->velocity()), 5);  // friction slows her; nothing pushes
}

TEST_F(ControllerTest, FirstVerticalLookFinishesTheLookStepOnce) {
    // Saved before the world is loaded, so the controller finds the tutorial at its look step from
    // its first frame.
    Prefab_Data::GamePlay_Demo1_Set(2);
    load(std::string(kFloor) +
         R"(, { "name": "Game", "components": [ { "type": "GameManager", "enabled": false } ] },)" + player_entry() +
         "," + kControls);
    auto* gm = component<GameManager>("/Game");
    GameManager::instance = gm;
    frames(2);
    // Marks the look step as still open. The hook clears it when it fires, which is what the
    // checks below watch.
    gm->tutorial3 = true;

    axis("Mouse X", 1);  // turning alone is no vertical look
    frames(10);
    EXPECT_TRUE(gm->tutorial3);
    EXPECT_FALSE(gm->is_invoking("two_function"));

    axis("Mouse Y", 1);
    // One frame is enough: the first vertical input both closes the step and schedules what
    // follows.
    frames(1);
    EXPECT_FALSE(gm->tutorial3);
    EXPECT_TRUE(gm->is_invoking("two_function"));
}

TEST_F(ControllerTest, HeadBobSwingsWhileWalkingAndSettlesAfter) {
    spawn();
    Transform* joint = find("/Player/Joint")->transform();
    // The rest position is taken after she has settled, so the offsets below hold nothing but the
    // bob.
    const Vec3 rest = joint->local_position();
    axis("Vertical", 1);
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        Vec3 off = joint->local_position() - rest;
        // The swing goes to both sides, so its size is kept without the sign.
        widest = std::max(widest, std::fabs(off.x));
        EXPECT_LE(std::fabs(off.x), 0.15f + 1e-4f);
        // The bob amounts are 0.15 and 0.05, so y stays a third of x at every moment as long as
        // both follow the same wave.
        EXPECT_NEAR(off.y, off.x / 3, 1e-4);  // one sine for every axis
    }
    // Shows that the swing came close to its full 0.15. A joint that never moved would pass the
    // two checks in the loop.
    EXPECT_GT(widest, 0.14f);
    axis("Vertical", 0);
    frames(60);
    EXPECT_NEAR((joint->local_position() - rest).length(), 0, 1e-3);
    EXPECT_FLOAT_EQ(number(fpc, "timer"), 0);
}

TEST_F(ControllerTest, ZoomTogglesAndSprintCancelsIt) {
    spawn();
    // The button is pressed and let go, yet the zoom must last, since it toggles and is not held.
    tap(KeyCode::Mouse1);
    // The view eases toward its target, so it gets time to arrive and is compared with a
    // tolerance.
    seconds(2);
    EXPECT_TRUE(flag(fpc, "isZoomed"));
    EXPECT_NEAR(camera->field_of_view, 30, 0.1);

    axis("Vertical", 1);
    key(KeyCode::LeftShift, true);
    seconds(1);
    EXPECT_FALSE(flag(fpc, "isZoomed"));
    EXPECT_GT(camera->field_of_view, 75);  // toward the sprint view
    key(KeyCode::LeftShift, false);
    seconds(2);
    // She still walks forward here. The view returns to the normal 60 and not to the zoomed 30,
    // because the sprint ended the zoom for good.
    EXPECT_NEAR(camera->field_of_view, 60, 0.1);
}

// The object carries nothing but the controller. Walking, looking and jumping are all held for 30
// frames, so each missing part is needed again and again, yet each must be reported just once.
TEST_F(ControllerTest, MissingWiringIsReportedNotFatal) {
    // Starts before the load so that messages written while the objects are created are counted
    // too.
    LogCapture log;
    load(std::string(kFloor) + R"(, { "name": "Bare", "components": [ { "type": "FirstPersonController" } ] },)" +
         kControls);
    axis("Vertical", 1);
    axis("Mouse Y", 1);
    key(KeyCode::Space, true);
    frames(30);
    EXPECT_EQ(log.count("playerCamera is not set"), 1u);
    EXPECT_EQ(log.count("no Rigidbody"), 1u);
    EXPECT_EQ(log.count("joint is not set"), 1u);
}

}  // namespace
}  // namespace hd::test
