#pragma once
// What each device key does: the player's actions and the keys bound to them. The keyboard key
// of each action can be changed (the game keeps the player's choice); the arrow keys, the mouse
// buttons and the game controller's buttons stay as they are.
#include <array>
#include <string>
#include <vector>

#include "../enum_names.h"
#include "key_code.h"

namespace hd {

enum class PlayerAction { Forward, Backward, Left, Right, Jump, Sprint, Crouch, Zoom, Interact, Pause, Count };
constexpr int kActionCount = int(PlayerAction::Count);

template <>
struct EnumNames<PlayerAction> {
    static constexpr std::pair<PlayerAction, const char*> list[] = {
        {PlayerAction::Forward, "Forward"}, {PlayerAction::Backward, "Backward"}, {PlayerAction::Left, "Left"},
        {PlayerAction::Right, "Right"},     {PlayerAction::Jump, "Jump"},         {PlayerAction::Sprint, "Sprint"},
        {PlayerAction::Crouch, "Crouch"},   {PlayerAction::Zoom, "Zoom"},         {PlayerAction::Interact, "Interact"},
        {PlayerAction::Pause, "Pause"}};
};

// The key code of the on-screen control an action holds, or None for actions that press a
// button on the screen (interact, pause) or push the stick (the four directions).
KeyCode control_key_of(PlayerAction a);

struct KeyBindings {
    std::array<KeyCode, kActionCount> key{};  // the keyboard key of each action

    static KeyBindings defaults();
    // Keys that also do an action whatever the player chose (arrows, the pad's buttons).
    static const std::vector<KeyCode>& fixed_keys(PlayerAction a);

    bool does(PlayerAction a, KeyCode k) const;
    // A key nobody may bind: the front end's own keys and those that back out of screens.
    static bool reserved(KeyCode k);

    // Binds a to k; an action that had k gets a's old key, so no key does two things.
    // False (nothing changes) for a reserved key.
    bool rebind(PlayerAction a, KeyCode k);
};

// What the player chose for the devices, handed to the engine by the game that keeps them.
struct InputSettings {
    KeyBindings bindings = KeyBindings::defaults();
    float mouse_sensitivity = 1;  // times the mouse's motion
    bool invert_look = false;     // the mouse's up looks down
};

}  // namespace hd
