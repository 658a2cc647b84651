// The driver's commands: each compiler checks its line and returns the action that plays it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>

#include "driver.h"
#include "driver_compilers.h"
#include "driver_dump.h"
#include "driver_expect.h"
#include "driver_values.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/render/render_world.h"
#include "platform/device.h"

namespace hd {

void arity(const ScriptLine& l, size_t min, size_t max, const char* form) {
    // Token 0 is the command itself, so `wait 2` counts as one word.
    size_t n = l.tokens.size() - 1;
    if (n < min || n > max) throw ScriptError(std::string("the form is: ") + form);
}

namespace {

using K = Value::Kind;
using Words = std::vector<Token>;

// A script plays at most this much game time a command: more is a typing mistake, and would
// run for hours.
constexpr double kMaxSeconds = 3600;
// 3600 s at 60 frames a second; it has to change along with kMaxSeconds or the frame rate.
constexpr long long kMaxFrames = 216000;  // kMaxSeconds of frames
// Ten years of 366 days, 87840 hours.
constexpr double kMaxClockHours = 24 * 366 * 10;

// Reads an unquoted number. The limit applies to both signs, so with a limit of 3600 both 3601 and
// -3601 are refused, but -5 passes: a caller that needs 0 or more must test for it.
double number(const Token& t, const char* what, double limit) {
    double d = 0;
    if (t.quoted || !parse_decimal(t.text, d)) throw ScriptError("\"" + t.text + "\" is not " + what);
    if (std::fabs(d) > limit) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", limit);
        throw ScriptError("\"" + t.text + "\" is out of range for " + what + " (at most " + b + ")");
    }
    return d;
}

// Reads an unquoted whole number from 0 up to the limit. Zero passes, so a caller that needs at
// least 1 must test for it.
long long whole(const Token& t, const char* what, long long limit) {
    double d = 0;
    bool is_int = false;
    long long v = 0;
    if (t.quoted || !parse_decimal(t.text, d, &is_int, &v) || !is_int || v < 0)
        throw ScriptError("\"" + t.text + "\" is not " + what);
    if (v > limit)
        throw ScriptError("\"" + t.text + "\" is out of range for " + what + " (at most " + std::to_string(limit) +
                          ")");
    return v;
}

// Rounds up, so the frames cover the whole time: 0.5 s is 30 frames, and 0.51 s is 30.6, so 31.
// The small subtraction keeps a rounding error just above a whole number from adding a frame.
long long frames_for(double seconds) { return (long long)std::ceil(seconds / Driver::kFrameSeconds - 1e-6); }

Action start(const ScriptLine& l) {
    arity(l, 0, 1, "start [SCENE]");
    std::string scene = l.tokens.size() > 1 ? l.tokens[1].text : "";
    // An empty scene name, left out or written as "", means the default. The scene is loaded even
    // if one is already running.
    return [scene](Driver& d) { d.start(scene.empty() ? d.default_scene() : scene); };
}

Action wait(const ScriptLine& l) {
    arity(l, 1, 1, "wait SECONDS");
    double s = number(l.tokens[1], "a number of seconds", kMaxSeconds);
    if (s < 0) throw ScriptError("wait cannot go back in time");
    long long n = frames_for(s);
    // `wait 0` plays no frame but still makes sure a scene is running.
    return [n](Driver& d) {
        d.ensure_started();
        d.step_frames(n);
    };
}

Action frames(const ScriptLine& l) {
    arity(l, 1, 1, "frames N");
    long long n = whole(l.tokens[1], "a whole number of frames", kMaxFrames);
    return [n](Driver& d) {
        d.ensure_started();
        d.step_frames(n);
    };
}

Action expect(const ScriptLine& l) {
    Expectation e = parse_expectation(l.tokens, 1, l.tokens.size());
    // Checks once, without playing a frame, and starts a scene only if the expectation looks at
    // one. The throw ends the script with exit code 1.
    return [e](Driver& d) {
        if (expectation_needs_scene(e)) d.ensure_started();
        Outcome o = check_expectation(e, d.events_file());
        if (!o.holds) throw ExpectationFailed{o.expected, o.actual};
        d.expectation_held();
    };
}

Action until(const ScriptLine& l) {
    const Words& w = l.tokens;
    size_t end = w.size();
    // Seconds to wait when the line does not say; 1800 frames.
    double within = 30;
    // Four tokens are the least that can hold until, one expectation word, within and its number.
    // A quoted "within" stays part of the expectation.
    if (w.size() >= 4 && !w[w.size() - 2].quoted && w[w.size() - 2].text == "within") {
        within = number(w.back(), "a number of seconds", kMaxSeconds);
        if (within < 0) throw ScriptError("within takes a number of seconds of 0 or more");
        end -= 2;
    }
    Expectation e = parse_expectation(w, 1, end);
    long long limit = frames_for(within);
    return [e, limit, within](Driver& d) {
        d.ensure_started();
        // Checks before each frame, so a condition that already holds plays none. `within 0.5`
        // gives a limit of 30: up to 30 frames and 31 checks, the last one after the final frame.
        // `within 0` checks just once.
        for (long long n = 0;; ++n) {
            Outcome o = check_expectation(e, d.events_file());
            if (o.holds) {
                d.expectation_held();
                return;
            }
            if (n >= limit) {
                char secs[32];
                std::snprintf(secs, sizeof secs, "%g", within);
                throw ExpectationFailed{o.expected + " within " + secs + " s", o.actual};
            }
            d.step_frames(1);
        }
    };
}

Action set_pref(const ScriptLine& l) {
    arity(l, 3, 3, "set prefs KEY VALUE");
    std::string key = l.tokens[2].text;
    const Token& v = l.tokens[3];
    auto lit = parse_literal(v);
    // The spelling picks the stored type, so a float literal must be written with a point.
    bool ok = lit && (lit->kind == K::Int || lit->kind == K::String ||
                      (lit->kind == K::Float && v.text.find('.') != std::string::npos));
    if (!ok) throw ScriptError("a preference is an int (3), a float with a point (0.5) or a \"string\"");
    // The literal is held in a wider type than the preference. Refusing 3000000000 here keeps the
    // cast to int in the action from changing the value.
    if (lit->kind == K::Int && (lit->i < std::numeric_limits<int>::min() || lit->i > std::numeric_limits<int>::max()))
        throw ScriptError("\"" + v.text + "\" is out of range for an int preference");
    // Beyond this range the cast to float in the action would be undefined; fabs covers both
    // signs.
    if (lit->kind == K::Float && std::fabs(lit->f) > double(std::numeric_limits<float>::max()))
        throw ScriptError("\"" + v.text + "\" is out of range for a float preference");
    Value val = *lit;
    return [key, val](Driver& d) {
        Prefs& p = d.engine().prefs();
        if (val.kind == K::Int) p.set_int(key, int(val.i));
        else if (val.kind == K::Float) p.set_float(key, float(val.f));
        else p.set_string(key, val.s);
    };
}

Action set(const ScriptLine& l) {
    // Only the bare word prefs leads to the preferences.
    if (l.tokens.size() > 1 && !l.tokens[1].quoted && l.tokens[1].text == "prefs") return set_pref(l);
    arity(l, 2, 2, "set REF VALUE  or  set prefs KEY VALUE");
    if (!looks_like_ref(l.tokens[1])) throw ScriptError("\"" + l.tokens[1].text + "\" is not a REF");
    RefPath ref = parse_ref(l.tokens[1]);
    Operand value = parse_operand(l.tokens[2]);
    return [ref, value](Driver& d) {
        if (ref_needs_scene(ref)) d.ensure_started();
        // Reading the value may start the scene, so the place is resolved afterwards and belongs
        // to the state being written.
        Value v = value_now(value, d);
        Place p = resolve_ref(ref);
        // Three different failures follow: the place is not there, it has no setter, or its setter
        // returned false for this value.
        if (!p.missing.empty()) throw ScriptError("cannot set " + p.what + ": " + p.missing);
        if (!p.set) throw ScriptError(p.what + " cannot be written");
        if (!p.set(v))
            throw ScriptError("cannot set " + p.what + " (" + describe_value(p.value) + ") to " + describe_value(v));
    };
}

// Compiles both online and offline; the first token only picks which usage text is shown.
Action reachability(const ScriptLine& l, Reachability r) {
    arity(l, 0, 0, l.tokens[0].text == "online" ? "online" : "offline");
    return [r](Driver&) { device().force_reachability(r); };
}

Action focus(const ScriptLine& l) {
    arity(l, 1, 1, "focus lost | focus gained");
    const std::string& w = l.tokens[1].text;
    if (w != "lost" && w != "gained") throw ScriptError("the form is: focus lost | focus gained");
    bool gained = w == "gained";
    return [gained](Driver&) { device().set_focus(gained); };
}

Action clock(const ScriptLine& l) {
    arity(l, 1, 1, "clock +HOURS | -HOURS");
    // The hours are a shift, not a time of day, and may be negative. No frame is played by the
    // move itself.
    double h = number(l.tokens[1], "a number of hours such as +24 or -1.5", kMaxClockHours);
    return [h](Driver&) { device().move_clock(h); };
}

Action screen(const ScriptLine& l) {
    arity(l, 2, 2, "screen WIDTH HEIGHT");
    long long w = whole(l.tokens[1], "a width in pixels", 100000), h = whole(l.tokens[2], "a height in pixels", 100000);
    // whole() lets 0 through, so the lower bound is enforced here.
    if (w <= 0 || h <= 0 || w > 100000 || h > 100000)
        throw ScriptError("a screen is between 1 and 100000 pixels each way");
    return [w, h](Driver&) { device().set_screen_size(int(w), int(h)); };
}

// A picture of the window as the next frame shows it; a run without a window says so and goes on.
Action screenshot(const ScriptLine& l) {
    arity(l, 1, 1, "screenshot FILE");
    std::string file = l.tokens[1].text;
    return [file](Driver& d) {
        d.ensure_started();
        Engine& e = d.engine();
        if (!e.render().draw) {
            d.out() << "no window: no screenshot " << file << "\n";
            return;
        }
        // Only records the name. A later line has to play a frame for the picture, and another
        // screenshot line before that replaces the name.
        e.render().screenshot_to = file;
    };
}

Action print(const ScriptLine& l) {
    arity(l, 1, 1, "print REF");
    const Token& t = l.tokens[1];
    // Flushed at once, so whatever watches the output (a test driving the window) sees it now.
    if (t.quoted) return [text = t.text](Driver& d) { d.out() << text << std::endl; };
    if (!looks_like_ref(t)) throw ScriptError("\"" + t.text + "\" is not a REF");
    RefPath ref = parse_ref(t);
    // A missing place does not fail the script: the value is printed with the reason after it in
    // brackets.
    return [ref](Driver& d) {
        if (ref_needs_scene(ref)) d.ensure_started();
        Place p = resolve_ref(ref);
        d.out() << ref.text << " = " << describe_value(p.value);
        if (!p.missing.empty()) d.out() << " (" << p.missing << ")";
        d.out() << std::endl;
    };
}

Action dump(const ScriptLine& l) {
    arity(l, 1, 1, "dump prefs|events|log|objects");
    const std::string what = l.tokens[1].text;
    if (what == "prefs") return [](Driver& d) { dump_prefs(d.out(), d.engine().prefs()); };
    if (what == "events") return [](Driver& d) { dump_events(d.out(), d.events_file()); };
    if (what == "log") return [](Driver& d) { dump_log(d.out()); };
    // Only this dump starts a scene; the other three leave the scene as it is.
    if (what == "objects")
        return [](Driver& d) {
            d.ensure_started();
            dump_objects(d.out(), d.engine());
        };
    throw ScriptError("the form is: dump prefs|events|log|objects");
}

}  // namespace

// The value a `set` writes or a `call` passes, read when the line runs.
Value value_now(const Operand& o, Driver& d) {
    // A literal has no ref, so it starts nothing.
    if (o.ref && ref_needs_scene(*o.ref)) d.ensure_started();
    return operand_value(o);
}

const std::unordered_map<std::string, CommandCompiler>& driver_commands() {
    // Built once, on the first call, and shared from then on, so references and iterators into it
    // stay valid while a script is compiled. Assigning the same word twice would silently keep the
    // later compiler.
    static const std::unordered_map<std::string, CommandCompiler> table = [] {
        std::unordered_map<std::string, CommandCompiler> t;
        t["start"] = start;
        t["wait"] = wait;
        t["frames"] = frames;
        t["until"] = until;
        t["expect"] = expect;
        t["set"] = set;
        t["call"] = compile_call;
        // The lambda supplies the second argument, since the table holds compilers that take only
        // a line.
        t["online"] = [](const ScriptLine& l) { return reachability(l, Reachability::ViaLocalAreaNetwork); };
        t["offline"] = [](const ScriptLine& l) { return reachability(l, Reachability::NotReachable); };
        t["focus"] = focus;
        t["clock"] = clock;
        t["screen"] = screen;
        t["screenshot"] = screenshot;
        t["print"] = print;
        t["dump"] = dump;
        t["tap"] = compile_tap;
        t["axis"] = compile_axis;
        t["key"] = compile_key;
        t["mouse"] = compile_mouse;
        t["touch"] = compile_touch;
        t["wheel"] = compile_wheel;
        t["ads"] = compile_ads;
        t["ad"] = compile_ad;
        t["consent"] = compile_consent;
        return t;
    }();
    return table;
}

}  // namespace hd
