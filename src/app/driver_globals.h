#pragma once
// The globals a REF may name without a component: Time.*, AudioListener.volume, Device.* and
// Screen.*, read (and, where it makes sense, written) in the running engine.
#include <functional>
#include <map>
#include <string>

#include "engine/value.h"

namespace hd {

struct GlobalField {
    std::function<Value()> get;
    std::function<bool(const Value&)> set;  // empty: read-only
};
using GlobalTable = std::map<std::string, std::map<std::string, GlobalField>>;

// By owner, then field: driver_globals().at("Time").at("timeScale").
const GlobalTable& driver_globals();

}  // namespace hd
