#pragma once
// A player made of device input: it holds the left and right sticks and taps the screen's buttons,
// nothing else. It walks a route of waypoints, aims the look ray at doors and items and presses
// the door and pick buttons once they show.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math.h"

namespace hd {
class Engine;
class GameManager;
class Object;
}  // namespace hd

namespace hd::test {

// A spot on the floor named by the thing it is beside: `x` metres to that thing's right and `z`
// ahead of it, turned with it (a door's ahead is into the room it opens into). The thing is found
// in the loaded scene when the step runs, so a route moves with the house it was written for.
struct Place {
    std::string near;  // an object's path
    float x = 0, z = 0;
};

struct RouteStep {
    enum Kind { Walk, Open, Pick, Stay } kind;
    Place at;            // Walk: the waypoint; Open, Pick and Stay: where to stand
    std::string target;  // Open: the door (it has Hinge/Side_In); Pick: the item; Stay: the zone
};

inline RouteStep walk(Place p) { return {RouteStep::Walk, std::move(p), {}}; }
// Where to stand is told from the door, the item or the zone itself.
inline RouteStep open(std::string door, float x, float z) { return {RouteStep::Open, {door, x, z}, door}; }
inline RouteStep pick(std::string item, float x, float z) { return {RouteStep::Pick, {item, x, z}, item}; }
// Stands still in a zone that asks her to stay a moment, until it has run (switched itself off).
inline RouteStep stay(std::string zone, float x, float z) { return {RouteStep::Stay, {zone, x, z}, zone}; }

class WalkthroughBot {
public:
    WalkthroughBot(Engine& e, GameManager& gm);

    // Plays one step; false (with the reason in `failure`) when it did not finish in time.
    bool run(const RouteStep& s);
    // Steps frames until `done` holds, for at most `seconds` of game time.
    bool until(const std::function<bool()>& done, double seconds);
    bool tap(Object* button);  // at the centre of a visible button, through hit testing
    void frame();

    // How a person plays it: the stick held part way (walking, not running), the view turned
    // more slowly, a look around before each step and a moment on the button before pressing.
    struct Pace {
        float stick = 1, turn = 1;
        double look_around = 0, before_press = 0;
    };
    Pace pace;

    std::string failure;
    // The keys that act instead of a tap on the door and pick buttons (None: a tap).
    KeyCode door_key = KeyCode::None, pick_key = KeyCode::None;

private:
    // Where `p` is on the floor now; false (with the reason in `failure`) when its thing is missing.
    bool locate(const Place& p, Vec3& out);
    bool walk_to(const Place& p, float within);
    bool act(const RouteStep& s);
    bool stay_in(const RouteStep& s);
    Vec3 aim_point(const RouteStep& s) const;
    bool done(const RouteStep& s) const;
    bool on_target(const RouteStep& s) const;  // the ray rests on the step's target
    // One frame of sticks: move toward (x, z) (none when already there) and turn the view to `look`.
    void steer(const Vec3* goal, const Vec3* look);
    void release();

    Engine& engine_;
    GameManager& gm_;
    Object* player_;
    Object* camera_;
};

}  // namespace hd::test
