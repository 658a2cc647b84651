#pragma once
// What the command compilers of the driver share; each command family lives in its own file
// (driver_commands.cpp lists them all in the table).
#include <cstddef>

#include "driver.h"
#include "driver_expect.h"

namespace hd {

// Throws ScriptError("the form is: FORM") unless the line has min to max words after the command.
void arity(const ScriptLine& l, size_t min, size_t max, const char* form);
// The value a `set` writes or a `call` passes, read when the line runs.
Value value_now(const Operand& o, Driver& d);

Action compile_call(const ScriptLine& l);  // driver_call.cpp
Action compile_tap(const ScriptLine& l);   // driver_input.cpp
Action compile_axis(const ScriptLine& l);
Action compile_key(const ScriptLine& l);
Action compile_mouse(const ScriptLine& l);
Action compile_touch(const ScriptLine& l);
Action compile_wheel(const ScriptLine& l);
Action compile_ads(const ScriptLine& l);  // driver_ads.cpp
Action compile_ad(const ScriptLine& l);
Action compile_consent(const ScriptLine& l);

}  // namespace hd
