#pragma once
// Reading JSON text we did not write: every failure (bad syntax, a number out of range,
// nesting past a limit) comes back as a message with the JSON path where reading stopped,
// never as an exception.
#include <string>

#include <nlohmann/json.hpp>

namespace hd {

// Deep enough for any scene we ship (an object in "children" is two levels), shallow enough
// that nothing that walks the result recursively runs out of stack.
constexpr int kMaxJsonDepth = 600;

// The largest magnitude a number may have: what a float holds.
constexpr double kMaxJsonNumber = 3.4028234663852886e38;

struct JsonError {
    std::string path;  // "/objects/3/transform/position/0", "/" for the top
    std::string message;
};

// False, with the error, when `text` is not JSON we can use.
bool parse_json(const std::string& text, nlohmann::json& out, JsonError* error, int max_depth = kMaxJsonDepth);

}  // namespace hd
