/*
 * Logs after the assert, so the error line appears only where NDEBUG compiles the assert out.
 */
#include "ref.h"

#include <cassert>

#include "log.h"

namespace hd {

void report_dead_ref() {
    assert(false && "a Ref was used while empty or after its target was destroyed");
    Log::error("a Ref was used while empty or after its target was destroyed; test it first");
}

}  // namespace hd
