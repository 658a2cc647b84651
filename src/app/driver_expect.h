#pragma once
// Expectations of driver scripts, shared by `expect` and `until`:
//   REF OP VALUE | scene NAME | log "TEXT" | event NAME | prefs KEY OP VALUE
// VALUE is a literal or another REF.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver_refs.h"
#include "driver_values.h"
#include "script.h"

namespace hd {

struct Operand {
    std::optional<Value> literal;
    std::optional<RefPath> ref;
};
// A literal or a REF; throws ScriptError for a word that is neither.
Operand parse_operand(const Token& t);
Value operand_value(const Operand& o);

struct Expectation {
    enum class Kind { Compare, Scene, Log, Event, Prefs };
    Kind kind = Kind::Compare;
    RefPath ref;  // Compare
    CompareOp op = CompareOp::Eq;
    Operand rhs;       // Compare, Prefs
    std::string name;  // the scene, the log text, the event or the preference key
};

// Parses words [from, to) of a line. Throws ScriptError.
Expectation parse_expectation(const std::vector<Token>& words, size_t from, size_t to);
bool expectation_needs_scene(const Expectation& e);

struct Outcome {
    bool holds = false;
    std::string expected, actual;
};
// Checks it now; analytics events are read from `events_file`.
Outcome check_expectation(const Expectation& e, const std::filesystem::path& events_file);

// The analytics events written so far: one JSON object a line, with "name" and "time".
struct AnalyticsEvent {
    std::string name;
    std::string line;  // as written
};
std::vector<AnalyticsEvent> read_analytics_events(const std::filesystem::path& file);

}  // namespace hd
