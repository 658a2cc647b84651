#pragma once
// Runs a widget's change list. Entries marked "dynamic" get what their operation takes: the
// widget itself for a component or object argument, its new value otherwise.
#include "../callback_list.h"

namespace hd {

class Component;

void invoke_change_list(const CallbackList& list, Component* sender, const Value& value, const Value& for_listeners);

}  // namespace hd
