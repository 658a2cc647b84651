// In the browser, the page's own scripts (its test, its figures) read the running game with
// the driver's REFs: Module.ccall("homeday_read", "string", ["string"], ["/Canvas/Pause.active"]).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <exception>
#include <string>

#include "app/driver_refs.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* homeday_read(const char* ref) {
    static std::string out;
    try {
        hd::Token t;
        t.text = ref ? ref : "";
        t.literal.assign(t.text.size(), false);
        out = hd::resolve_ref(hd::parse_ref(t)).value.to_string();
    } catch (const std::exception& e) { out = std::string("error: ") + e.what(); }
    return out.c_str();
}
#endif
