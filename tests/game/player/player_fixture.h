#pragma once
// A small world for the player: a floor, the game's player prefab and the on-screen controls
// it reads (a joystick, a look area, sprint / jump / crouch / zoom buttons), driven through the
// device input as a player would. Objects come from inline JSON; the prefab is the real one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine/value.h"
#include "game/game_test.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_trigger.h"
#include "menu/menu_script.h"
#include "player/first_person_controller.h"

namespace hd::test {

inline std::filesystem::path game_assets() {
    return std::filesystem::weakly_canonical(std::filesystem::path(__FILE__).parent_path() / "../../../assets");
}

// A floor whose top is at y = 0, wide enough to walk on for a while.
inline const char* kFloor =
    R"({ "name": "Floor", "transform": { "position": [0, -0.5, 0] },
         "components": [ { "type": "BoxCollider", "size": [200, 1, 200] } ] })";

// The controls the controller reads, each feeding the virtual axes or one key.
inline const char* kControls = R"({ "name": "Controls", "children": [
    { "name": "Stick", "components": [ { "type": "Joystick" } ] },
    { "name": "Look", "components": [ { "type": "LookArea" } ] },
    { "name": "Sprint", "components": [ { "type": "ControlButton", "key": "LeftShift" } ] },
    { "name": "Jump", "components": [ { "type": "ControlButton", "key": "Space" } ] },
    { "name": "Crouch", "components": [ { "type": "ControlButton", "key": "LeftControl" } ] },
    { "name": "Zoom", "components": [ { "type": "ControlButton", "key": "Mouse1" } ] } ] })";

// The player prefab standing on the floor, with controller settings laid over the prefab's.
inline std::string player_entry(const std::string& controller_fields = "") {
    std::string fields = controller_fields.empty() ? "" : ", " + controller_fields;
    return R"({ "prefab": "player", "transform": { "position": [0, 0.9, 0] },
                "components": [ { "type": "FirstPersonController")" +
           fields + " } ] }";
}

class PlayerWorld : public GameTest {
protected:
    std::filesystem::path assets() const override { return game_assets(); }

    // Loads the objects (a comma-separated list of entries); fails the test on any problem.
    void load(const std::string& objects) { load_scene_text("{ \"objects\": [" + objects + "] }", "fixture.json"); }

    template <class T>
    T* component(const std::string& path) const {
        Object* o = find(path);
        T* c = o ? o->get_component<T>() : nullptr;
        EXPECT_TRUE(c) << "no " << typeid(T).name() << " on " << path;
        return c;
    }

    // A field by its registered name, as the driver reads it.
    static Value read(Component* c, const std::string& name) {
        const Field* f = c->type()->field(name);
        if (!f) {
            ADD_FAILURE() << c->type_name() << " has no field " << name;
            return Value();
        }
        return f->get(Registry::self_of(c, f->owner));
    }
    static float number(Component* c, const std::string& name) { return float(read(c, name).as_number()); }
    static bool flag(Component* c, const std::string& name) { return read(c, name).as_bool(); }

    DeviceInput& device() { return engine->input().device(); }
    void axis(const char* name, float v) { device().hold_axis(name, v); }
    void key(KeyCode k, bool down) { device().key(k, down); }
    void tap(KeyCode k) {
        key(k, true);
        frames(1);
        key(k, false);
        frames(1);
    }

    LogCapture quiet;  // the game's warnings about the small world's missing parts stay off the console
};

}  // namespace hd::test
