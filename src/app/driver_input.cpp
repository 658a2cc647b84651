// `tap REF` (a click), `touch REF` (a finger), `axis NAME VALUE`, `key down|up KEYCODE` and `mouse DX DY`: input as a player's devices give it,
// through hit testing and the on-screen controls, never straight into the axes.
#include <cmath>
#include <cstdlib>

#include "driver.h"
#include "driver_compilers.h"
#include "driver_refs.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/input/key_code.h"
#include "engine/object.h"
#include "engine/ui/ui_system.h"

namespace hd {

namespace {

// A press and release at the element's centre by pointer `id`: 0 the mouse, 1 a finger.
Action compile_press(const ScriptLine& l, const char* form, int id) {
    // The work is split in two: the form of the line is checked now, while the object is looked up
    // when the action runs, because it may not exist yet at this point.
    arity(l, 1, 1, form);
    if (!looks_like_ref(l.tokens[1])) throw ScriptError("\"" + l.tokens[1].text + "\" is not a REF");
    RefPath ref = parse_ref(l.tokens[1]);
    return [ref, id](Driver& d) {
        // Has to come before resolve_ref, which looks the object up in the running engine.
        d.ensure_started();
        Place p = resolve_ref(ref);
        // A component stands for the object that carries it. A number, a string or a null leaves
        // `o` null and ends in the error below, with the reason from `missing` if there is one.
        Object* o = p.value.kind == Value::Kind::Object ? p.value.object.get()
                    : p.value.kind == Value::Kind::Component
                        ? (p.value.component ? p.value.component->object() : nullptr)
                        : nullptr;
        if (!o)
            throw ScriptError("cannot tap " + p.what + ": " + (p.missing.empty() ? "it is not an object" : p.missing));
        if (!o->active_in_hierarchy()) throw ScriptError("cannot tap " + p.what + ": it is not shown");
        Engine& e = d.engine();
        if (!e.ui().on_canvas(o)) throw ScriptError("cannot tap " + p.what + ": it is not on a canvas");
        // What lies on top gets the tap, as it would for a finger: an overlay swallows it.
        e.input().device().tap(e.ui().centre_of(o), id);
    };
}

}  // namespace

Action compile_tap(const ScriptLine& l) { return compile_press(l, "tap REF", 0); }
Action compile_touch(const ScriptLine& l) { return compile_press(l, "touch REF", 1); }

Action compile_axis(const ScriptLine& l) {
    arity(l, 2, 2, "axis NAME VALUE");
    std::string name = l.tokens[1].text;
    char* end = nullptr;
    const std::string& v = l.tokens[2].text;
    double value = std::strtod(v.c_str(), &end);
    // strtod stops at the first character it cannot use, so `end` must have reached the end of the
    // text: "0.5x" stops after 0.5 and is refused. Empty text needs its own test, because there
    // `end` already equals the end. isfinite is what refuses nan, for which the comparison with 1
    // would be false.
    if (l.tokens[2].quoted || v.empty() || end != v.c_str() + v.size() || !std::isfinite(value) || std::fabs(value) > 1)
        throw ScriptError("\"" + v + "\" is not an axis value from -1 to 1");
    // Only the text is compared, not whether it was quoted, so the names that contain a space can
    // be written in quotes. In a REF the same axes are Input.MouseX and Input.MouseY.
    if (name != "Horizontal" && name != "Vertical" && name != "Mouse X" && name != "Mouse Y")
        throw ScriptError("\"" + name + "\" is not an axis: Horizontal, Vertical, \"Mouse X\" or \"Mouse Y\"");
    return [name, value](Driver& d) {
        d.ensure_started();
        d.engine().input().device().hold_axis(name, float(value));
    };
}

Action compile_key(const ScriptLine& l) {
    arity(l, 2, 2, "key down|up KEYCODE");
    const std::string& dir = l.tokens[1].text;
    if (dir != "down" && dir != "up") throw ScriptError("the form is: key down|up KEYCODE");
    KeyCode k;
    // `k` has no value until parse_key_code succeeds, so a failure must throw before the action
    // captures it.
    if (!parse_key_code(l.tokens[2].text, k)) throw ScriptError("\"" + l.tokens[2].text + "\" is not a key code");
    bool down = dir == "down";
    // `dir` refers into the script line, so the action captures the bool worked out from it and
    // not the reference.
    return [k, down](Driver& d) {
        d.ensure_started();
        d.engine().input().device().key(k, down);
    };
}

Action compile_wheel(const ScriptLine& l) {
    arity(l, 2, 2, "wheel REF NOTCHES");
    if (!looks_like_ref(l.tokens[1])) throw ScriptError("\"" + l.tokens[1].text + "\" is not a REF");
    RefPath ref = parse_ref(l.tokens[1]);
    const std::string& v = l.tokens[2].text;
    char* end = nullptr;
    double n = std::strtod(v.c_str(), &end);
    // The same test as for an axis value, with a limit of 100 notches in either direction.
    if (l.tokens[2].quoted || v.empty() || end != v.c_str() + v.size() || !std::isfinite(n) || std::fabs(n) > 100)
        throw ScriptError("\"" + v + "\" is not a number of wheel notches");
    return [ref, n](Driver& d) {
        d.ensure_started();
        Place p = resolve_ref(ref);
        // Unlike compile_press, this does not go from a component to its object: the REF must name
        // the object itself, or the canvas error is raised. The null test comes first so that
        // on_canvas is not asked about a null.
        Object* o = p.value.kind == Value::Kind::Object ? p.value.object.get() : nullptr;
        if (!o || !d.engine().ui().on_canvas(o))
            throw ScriptError("cannot turn the wheel over " + p.what + ": it is not on a canvas");
        d.engine().input().device().wheel(d.engine().ui().centre_of(o), float(n));
    };
}

Action compile_mouse(const ScriptLine& l) {
    arity(l, 2, 2, "mouse DX DY");
    float d[2];
    for (int i = 0; i < 2; ++i) {
        // Token 0 is the command word, so DX is token 1 and DY is token 2.
        const std::string& v = l.tokens[size_t(i + 1)].text;
        char* end = nullptr;
        double x = std::strtod(v.c_str(), &end);
        if (l.tokens[size_t(i + 1)].quoted || v.empty() || end != v.c_str() + v.size() || !std::isfinite(x) ||
            std::fabs(x) > 1e5)
            throw ScriptError("\"" + v + "\" is not a number of pixels");
        d[i] = float(x);
    }
    // The two floats are copied out of the local array, which no longer exists when the action
    // runs.
    return [dx = d[0], dy = d[1]](Driver& drv) {
        drv.ensure_started();
        // Screen pixels, +Y up, as a captured pointer moves; nothing while the pointer is free.
        drv.engine().input().device().mouse_motion({dx, dy});
    };
}

}  // namespace hd
