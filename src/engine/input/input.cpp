#include "input.h"

#include "../describe.h"
#include "../engine.h"
#include "../log.h"
#include "input_system.h"

namespace hd {

namespace {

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

float Input::GetAxis(std::string_view name) { return input() ? input()->axis(name) : 0.0f; }
bool Input::GetKey(KeyCode k) { return input() && input()->key(k); }
bool Input::GetKeyDown(KeyCode k) { return input() && input()->key_down(k); }
bool Input::GetKeyUp(KeyCode k) { return input() && input()->key_up(k); }

bool Input::GetKeyNamed(std::string name) { return GetKey(named(name)); }
bool Input::GetKeyDownNamed(std::string name) { return GetKeyDown(named(name)); }
bool Input::GetKeyUpNamed(std::string name) { return GetKeyUp(named(name)); }

void Input::describe(Describe<Input>& d) {
    d.static_op("GetAxis", +[](std::string name) { return GetAxis(name); });
    d.static_op("GetKey", &Input::GetKeyNamed).static_op("GetKeyDown", &Input::GetKeyDownNamed);
    d.static_op("GetKeyUp", &Input::GetKeyUpNamed);
}

}  // namespace hd
