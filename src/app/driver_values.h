#pragma once
// Literal values of driver scripts and how expectations compare them.
//   true false null 3 -0.5 "text" (x, y) (x, y, z) rgba(r, g, b, a) rgb(r, g, b)
#include <optional>
#include <string>
#include <string_view>

#include "engine/value.h"
#include "script.h"

namespace hd {

// A literal, or nullopt when the token is none (it may then be a REF). Throws ScriptError
// for a number out of range.
std::optional<Value> parse_literal(const Token& t);

// A decimal number: 3, -0.5, 2e3. False when `s` is not one; throws ScriptError when it is one
// out of range. `whole` gets the exact value of an integer.
bool parse_decimal(const std::string& s, double& out, bool* is_int = nullptr, long long* whole = nullptr);

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };
std::optional<CompareOp> parse_compare_op(std::string_view s);
const char* compare_op_text(CompareOp op);

constexpr double kFloatTolerance = 1e-4;

struct Comparison {
    bool holds = false;
    std::string note;  // why two values could not be compared, when they could not
};

// Numbers compare as numbers (ints exactly, floats within kFloatTolerance), vectors and colours
// part by part, strings by their characters, objects and components by identity. null equals
// only null, which is also what a destroyed or missing thing reads as.
Comparison compare_values(const Value& actual, CompareOp op, const Value& expected);

// The value as a script prints it, with its kind: 3 (int), "x" (string), null.
std::string describe_value(const Value& v);

}  // namespace hd
