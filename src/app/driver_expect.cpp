/*
 * Turns the words of an expectation into an Expectation, and checks one against the state of the
 * moment. Parsing settles the form, the operator and the operands, so mistakes of form surface as
 * ScriptError before anything is evaluated. Checking resolves REFs afresh on each call, which lets
 * one parsed expectation be tested repeatedly while the game changes. The Outcome carries the
 * expected and the actual text along with the verdict.
 */
#include "driver_expect.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene_manager.h"

namespace hd {

Operand parse_operand(const Token& t) {
    Operand o;
    // A literal is tried first, so a word that could be read both ways counts as a value. One of
    // the two members is set on return, and operand_value relies on that.
    if (auto v = parse_literal(t)) o.literal = *v;
    else if (looks_like_ref(t)) o.ref = parse_ref(t);
    else
        throw ScriptError("\"" + t.text +
                          "\" is neither a value (true, false, null, a number, a \"string\", (x, y, z), "
                          "rgba(r, g, b, a)) nor a REF");
    return o;
}

Value operand_value(const Operand& o) {
    if (o.literal) return *o.literal;
    // Without a literal the REF has to be set, since dereferencing an empty optional is undefined.
    // The reason in `missing` is dropped here; only the value takes part in the comparison.
    return resolve_ref(*o.ref).value;
}

Expectation parse_expectation(const std::vector<Token>& w, size_t from, size_t to) {
    Expectation e;
    // `to` is one past the last word: from = 1 and to = 4 give n = 3, a comparison. The
    // subtraction is unsigned, so from must not exceed to.
    size_t n = to - from;
    if (n == 0) throw ScriptError("nothing to expect");
    const Token& first = w[from];
    // A quoted first word is no keyword. It falls through to the comparison form, where
    // looks_like_ref refuses it as well.
    auto keyword = [&](const char* k) { return !first.quoted && first.text == k; };
    auto op_at = [&](size_t i) {
        auto op = parse_compare_op(w[i].text);
        if (!op || w[i].quoted) throw ScriptError("\"" + w[i].text + "\" is not one of == != < <= > >=");
        return *op;
    };
    if (keyword("scene") || keyword("log") || keyword("event")) {
        if (n != 2)
            throw ScriptError(std::string("expect ") + first.text + " takes one " +
                              (keyword("log") ? "\"TEXT\"" : "NAME"));
        e.kind = keyword("scene") ? Expectation::Kind::Scene
                 : keyword("log") ? Expectation::Kind::Log
                                  : Expectation::Kind::Event;
        e.name = w[from + 1].text;
        return e;
    }
    if (keyword("prefs")) {
        if (n != 4) throw ScriptError("expect prefs KEY OP VALUE");
        e.kind = Expectation::Kind::Prefs;
        e.name = w[from + 1].text;
        e.op = op_at(from + 2);
        e.rhs = parse_operand(w[from + 3]);
        return e;
    }
    if (n != 3) throw ScriptError("expect REF OP VALUE, scene NAME, log \"TEXT\", event NAME or prefs KEY OP VALUE");
    if (!looks_like_ref(first)) throw ScriptError("\"" + first.text + "\" is not a REF");
    e.ref = parse_ref(first);
    e.op = op_at(from + 1);
    e.rhs = parse_operand(w[from + 2]);
    return e;
}

bool expectation_needs_scene(const Expectation& e) {
    switch (e.kind) {
        // Either side can make the scene necessary; a literal on the right does not.
        case Expectation::Kind::Compare: return ref_needs_scene(e.ref) || (e.rhs.ref && ref_needs_scene(*e.rhs.ref));
        case Expectation::Kind::Scene: return true;
        default: return false;
    }
}

namespace {

Value pref_value(const std::string& key) {
    auto& all = Engine::get().prefs().all();
    auto it = all.find(key);
    // An absent key gives an empty Value instead of an error, so the comparison still runs and
    // decides.
    if (it == all.end()) return Value();
    if (auto* i = std::get_if<int>(&it->second)) return Value::of(*i);
    if (auto* f = std::get_if<float>(&it->second)) return Value::of(*f);
    return Value::of(std::get<std::string>(it->second));
}

Outcome compare(const Value& actual, const std::string& missing, CompareOp op, const Value& expected) {
    Comparison c = compare_values(actual, op, expected);
    Outcome o;
    o.holds = c.holds;
    o.expected = std::string(compare_op_text(op)) + " " + describe_value(expected);
    o.actual = describe_value(actual);
    // The actual text has up to three parts: the value, the reason it is missing in brackets, and
    // the comparison's own note after a semicolon.
    if (!missing.empty()) o.actual += " (" + missing + ")";
    if (!c.note.empty()) o.actual += "; " + c.note;
    return o;
}

}  // namespace

Outcome check_expectation(const Expectation& e, const std::filesystem::path& events_file) {
    Outcome o;
    switch (e.kind) {
        case Expectation::Kind::Compare: {
            // resolve_ref can throw, for instance for an index past the end of a list; the caller
            // then gets a ScriptError and no Outcome.
            Place p = resolve_ref(e.ref);
            return compare(p.value, p.missing, e.op, operand_value(e.rhs));
        }
        case Expectation::Kind::Prefs: return compare(pref_value(e.name), "", e.op, operand_value(e.rhs));
        case Expectation::Kind::Scene:
            o.expected = "scene \"" + e.name + "\"";
            o.actual = "scene \"" + Engine::get().scenes().active_name() + "\"";
            o.holds = Engine::get().scenes().active_name() == e.name;
            return o;
        case Expectation::Kind::Log:
            o.expected = "a log line containing \"" + e.name + "\"";
            o.holds = Log::contains(e.name);
            o.actual = o.holds ? "found" : "no such line";
            return o;
        case Expectation::Kind::Event: {
            o.expected = "an analytics event \"" + e.name + "\"";
            auto events = read_analytics_events(events_file);
            std::string seen;
            for (auto& ev : events) {
                // One match is enough, but the loop goes on so that `seen` lists the names in file
                // order: a and b without a match read "events a, b".
                if (ev.name == e.name) o.holds = true;
                seen += (seen.empty() ? "" : ", ") + ev.name;
            }
            o.actual = o.holds ? "sent" : events.empty() ? "no events" : "events " + seen;
            return o;
        }
    }
    return o;
}

std::vector<AnalyticsEvent> read_analytics_events(const std::filesystem::path& file) {
    std::vector<AnalyticsEvent> out;
    // A file that cannot be opened leaves the stream failed, so getline stops at once and the
    // result is empty, as for a file without events.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions turned off, a malformed line gives a discarded value for which is_object
        // is false, so the event is kept with an empty name.
        auto j = nlohmann::json::parse(line, nullptr, false);
        AnalyticsEvent ev;
        ev.line = line;
        // A torn last line (the game killed mid-write) is shown but matches nothing.
        if (j.is_object() && j.contains("name") && j["name"].is_string()) ev.name = j["name"].get<std::string>();
        out.push_back(std::move(ev));
    }
    return out;
}

}  // namespace hd
