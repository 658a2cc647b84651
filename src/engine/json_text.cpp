/*
 * Parses JSON with nlohmann's parser while a callback keeps a stack of the open objects and
 * arrays, so a failure at any point can be given a path. The callback makes two checks of its own,
 * nesting depth and number range, and leaves the parser by throwing TooDeep or OutOfRange.
 * parse_json catches these and the library's exceptions and turns each into a JsonError.
 */
#include "json_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace hd {

namespace {

using json = nlohmann::json;

struct TooDeep {};
struct OutOfRange {
    double value;
};

// Where the parser is: one frame per open object or array.
struct Frame {
    bool array;
    // Rises after each finished element, so it names the one being read: in [1, [2, x the two
    // frames both hold 1 and the path is "/1/1".
    size_t index = 0;
    std::string key;
};

// JSON Pointer escaping, one character at a time so the "~" written for a slash is not escaped
// again: "a/b" gives "a~1b".
std::string escape(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string path_of(const std::vector<Frame>& stack) {
    std::string p;
    for (const Frame& f : stack) p += "/" + (f.array ? std::to_string(f.index) : escape(f.key));
    return p.empty() ? "/" : p;
}

// nlohmann's messages start "[json.exception.parse_error.101] parse error at line 1, column 3: ".
std::string plain(const std::string& what) {
    auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

bool parse_json(const std::string& text, json& out, JsonError* error, int max_depth) {
    std::vector<Frame> stack;
    auto counted = [&] {
        if (!stack.empty() && stack.back().array) ++stack.back().index;
    };
    json::parser_callback_t track = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                // Checked before the push: with a limit of 2, "[[[" fails at the third bracket
                // with the path "/0/0".
                if (int(stack.size()) >= max_depth) throw TooDeep{};
                stack.push_back(Frame{event == json::parse_event_t::array_start, 0, {}});
                break;
            case json::parse_event_t::key:
                if (!stack.empty()) stack.back().key = parsed.is_string() ? parsed.get<std::string>() : std::string();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!stack.empty()) stack.pop_back();
                // The container just closed is itself an element of the array around it, so the
                // count comes after the pop.
                counted();
                break;
            case json::parse_event_t::value:
                // Every number we read lands in a float: one past its range would be infinite.
                if (parsed.is_number_float() && !(std::fabs(parsed.get<double>()) <= kMaxJsonNumber))
                    throw OutOfRange{parsed.get<double>()};
                counted();
                break;
        }
        // False would make the parser drop the value.
        return true;
    };
    try {
        out = json::parse(text, track);
        return true;
    } catch (const TooDeep&) {
        if (error) *error = {path_of(stack), "nested deeper than " + std::to_string(max_depth) + " levels"};
    } catch (const OutOfRange& o) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", o.value);
        if (error)
            *error = {path_of(stack),
                      std::string("the number ") + shown + " is out of range (a float holds up to 3.4e38)"};
    } catch (const json::exception& e) {
        if (error) *error = {path_of(stack), "malformed JSON: " + plain(e.what())};
    }
    out = json();
    return false;
}

}  // namespace hd
