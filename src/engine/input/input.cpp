/*
 * Answers game code's questions about axes and keys by passing them to the current engine's input
 * system. The named versions turn a string into a key code first, for callers that cannot use the
 * enum.
 */
#include "input.h"

#include "../describe.h"
#include "../engine.h"
#include "../log.h"
#include "input_system.h"

namespace hd {

namespace {

// Null when no engine is current; the getters then answer 0 or false.
InputSystem* input() {
    Engine* e = Engine::current();
    return e ? &e->input() : nullptr;
}

KeyCode named(const std::string& name) {
    KeyCode k = KeyCode::None;
    if (!parse_key_code(name, k)) Log::error("Input: no key code named \"" + name + "\"");
    return k;
}

}  // namespace

float Input::get_axis(std::string_view name) { return input() ? input()->axis(name) : 0.0f; }
bool Input::get_key(KeyCode k) { return input() && input()->key(k); }
bool Input::get_key_down(KeyCode k) { return input() && input()->key_down(k); }
bool Input::get_key_up(KeyCode k) { return input() && input()->key_up(k); }

bool Input::get_key_named(std::string name) { return get_key(named(name)); }
bool Input::get_key_down_named(std::string name) { return get_key_down(named(name)); }
bool Input::get_key_up_named(std::string name) { return get_key_up(named(name)); }

void Input::describe(Describe<Input>& d) {
    // The lambda takes an owned string where get_axis takes a view, and the plus turns it into a
    // plain function pointer.
    d.static_op(
        "GetAxis", +[](std::string name) { return get_axis(name); });
    d.static_op("GetKey", &Input::get_key_named).static_op("GetKeyDown", &Input::get_key_down_named);
    d.static_op("GetKeyUp", &Input::get_key_up_named);
}

}  // namespace hd
