/*
 * Reads the literals of a script and compares the values found in the running engine with them.
 * Parsing tries the plain words, then numbers, then tuples and colours, and returns nothing for
 * text of no known form, while a well-formed number that does not fit is an error. Comparison
 * first asks whether the two kinds go together at all, and leaves a note instead of an answer when
 * they do not. Floating-point equality and ordering share one tolerance, so the operators agree
 * with each other.
 */
#include "driver_values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace hd {

// Decimal only: no hex, no inf or nan, nothing after the number. A number of the right shape
// that no double (or, without a point or exponent, no 64-bit int) holds is a script error.
bool parse_decimal(const std::string& s, double& out, bool* is_int, long long* whole) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    // Counts digits on both sides of the point, so 5. and .5 pass while a lone point or sign
    // fails.
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    bool point = i < n && s[i] == '.';
    if (point) {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    bool exponent = i < n && (s[i] == 'e' || s[i] == 'E');
    if (exponent) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t e = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++e;
        // An exponent needs at least one digit: 1e is no number, 1e5 is one and counts as Float.
        if (e == 0) return false;
    }
    // A wrong shape returns false and does not throw, which lets parse_literal go on to try the
    // other forms.
    if (i != n) return false;
    bool integral = !point && !exponent;
    if (is_int) *is_int = integral;
    if (integral) {
        long long v = 0;
        // from_chars reads a leading minus but not a plus, so the plus is skipped by hand. The
        // string has at least one digit by now, so s[0] exists.
        const char* b = s.data() + (s[0] == '+' ? 1 : 0);
        auto [end, ec] = std::from_chars(b, s.data() + n, v);
        // 9223372036854775807 still fits, and one more throws. It does not fall back to a rounded
        // double.
        if (ec != std::errc() || end != s.data() + n) throw ScriptError("\"" + s + "\" is out of range");
        if (whole) *whole = v;
        out = double(v);
        return true;
    }
    out = std::strtod(s.c_str(), nullptr);
    // strtod returns infinity on overflow, as for 1e999.
    if (!std::isfinite(out)) throw ScriptError("\"" + s + "\" is out of range");
    return true;
}

namespace {

bool parse_number(const std::string& s, double& out, bool& is_int) {
    long long i = 0;
    return parse_decimal(s, out, &is_int, &i);
}

// "(a, b, c)" after any name: the numbers between the parentheses.
bool parse_tuple(const std::string& s, size_t open, std::vector<double>& out) {
    // The string must not be empty, and open is the index of its "(". Since the last character has
    // to be ")", there are at least two characters from open on.
    if (s.back() != ')') return false;
    // For (1, 2), six characters with open at 0, this takes four characters from index 1: 1, 2.
    std::string inner = s.substr(open + 1, s.size() - open - 2);
    size_t start = 0;
    while (start <= inner.size()) {
        size_t comma = inner.find(',', start);
        std::string part = inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t b = part.find_first_not_of(" \t"), e = part.find_last_not_of(" \t");
        // An empty place is refused, which covers (), (1,,2) and a trailing comma.
        if (b == std::string::npos) return false;
        double d;
        bool is_int;
        if (!parse_number(part.substr(b, e - b + 1), d, is_int)) return false;
        // A failure further on leaves the earlier numbers in out. That does not mix forms in
        // parse_literal, because a string can start with only one of its three prefixes.
        out.push_back(d);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

// The difference is absolute, not relative to size, and the limit itself still counts as equal.
bool near(double a, double b) { return std::fabs(a - b) <= kFloatTolerance; }

}  // namespace

std::optional<Value> parse_literal(const Token& t) {
    // Quoting is tested before anything else, so "true" or "5" in quotes stays text.
    if (t.quoted) return Value::of(t.text);
    const std::string& s = t.text;
    if (s == "true") return Value::of(true);
    if (s == "false") return Value::of(false);
    if (s == "null") return Value();
    double d;
    bool is_int;
    long long whole = 0;
    if (parse_decimal(s, d, &is_int, &whole)) {
        // The spelling decides the kind: 1 is an Int, while 1.0 and 1e0 are Floats.
        if (is_int) return Value::of(whole);
        return Value::of(d);
    }
    std::vector<double> parts;
    if (!s.empty() && s[0] == '(' && parse_tuple(s, 0, parts)) {
        if (parts.size() == 2) return Value::of(Vec2{float(parts[0]), float(parts[1])});
        if (parts.size() == 3) return Value::of(Vec3{float(parts[0]), float(parts[1]), float(parts[2])});
        return std::nullopt;
    }
    for (const char* name : {"rgba(", "rgb("}) {
        std::string n = name;
        // rfind from position 0 is a prefix test. The prefix ends in "(", so its last index is
        // where the tuple opens, 4 for rgba(.
        if (s.rfind(n, 0) != 0 || !parse_tuple(s, n.size() - 1, parts)) continue;
        size_t want = n == "rgba(" ? 4 : 3;
        if (parts.size() != want) return std::nullopt;
        // Without an alpha the colour is opaque.
        Color c{float(parts[0]), float(parts[1]), float(parts[2]), want == 4 ? float(parts[3]) : 1.0f};
        return Value::of(c);
    }
    return std::nullopt;
}

std::optional<CompareOp> parse_compare_op(std::string_view s) {
    if (s == "==") return CompareOp::Eq;
    if (s == "!=") return CompareOp::Ne;
    if (s == "<") return CompareOp::Lt;
    if (s == "<=") return CompareOp::Le;
    if (s == ">") return CompareOp::Gt;
    if (s == ">=") return CompareOp::Ge;
    return std::nullopt;
}

const char* compare_op_text(CompareOp op) {
    switch (op) {
        case CompareOp::Eq: return "==";
        case CompareOp::Ne: return "!=";
        case CompareOp::Lt: return "<";
        case CompareOp::Le: return "<=";
        case CompareOp::Gt: return ">";
        case CompareOp::Ge: return ">=";
    }
    return "?";
}

namespace {

using K = Value::Kind;

bool numeric(const Value& v) { return v.kind == K::Int || v.kind == K::Float; }
bool vector(const Value& v) { return v.kind == K::Vec2 || v.kind == K::Vec3; }

// Equality of two values of compatible kinds; nullopt when the kinds do not go together.
std::optional<bool> equal(const Value& a, const Value& b) {
    // Null is handled before the kinds are compared, so testing any value against null gives a
    // plain yes or no and not a kind error.
    if (a.kind == K::None || b.kind == K::None) return a.kind == b.kind;
    if (numeric(a) && numeric(b)) {
        // Two integers are compared exactly. As doubles, 9007199254740992 and 9007199254740993
        // would be the same number.
        if (a.kind == K::Int && b.kind == K::Int) return a.i == b.i;
        return near(a.as_number(), b.as_number());
    }
    // Vec2 and Vec3 share their storage and may be mixed, with z compared in either case.
    if (vector(a) && vector(b)) return near(a.v.x, b.v.x) && near(a.v.y, b.v.y) && near(a.v.z, b.v.z);
    if (a.kind != b.kind) return std::nullopt;
    switch (a.kind) {
        case K::Bool: return a.b == b.b;
        case K::String: return a.s == b.s;
        case K::Color: return near(a.c.r, b.c.r) && near(a.c.g, b.c.g) && near(a.c.b, b.c.b) && near(a.c.a, b.c.a);
        // References are equal when they point at the same object; contents are not looked at.
        case K::Object: return a.object.get() == b.object.get();
        case K::Component: return a.component.get() == b.component.get();
        case K::Record: return a.record == b.record;
        case K::List: {
            if (a.list.size() != b.list.size()) return false;
            for (size_t i = 0; i < a.list.size(); ++i) {
                auto e = equal(a.list[i], b.list[i]);
                // The first entry that differs or cannot be compared settles the result, and a
                // kind mismatch inside a list is passed up as such.
                if (!e || !*e) return e;
            }
            return true;
        }
        default: return std::nullopt;
    }
}

// -1, 0, 1 for orderable kinds; nullopt otherwise. Numbers within the tolerance are equal.
std::optional<int> order(const Value& a, const Value& b) {
    if (numeric(a) && numeric(b)) {
        if (a.kind == K::Int && b.kind == K::Int) return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
        double x = a.as_number(), y = b.as_number();
        // Tested before the plain comparison, so two nearly equal numbers satisfy <= and >= but
        // neither < nor >, in line with ==.
        if (near(x, y)) return 0;
        return x < y ? -1 : 1;
    }
    if (a.kind == K::String && b.kind == K::String) return a.s < b.s ? -1 : a.s > b.s ? 1 : 0;
    return std::nullopt;
}

}  // namespace

Comparison compare_values(const Value& actual, CompareOp op, const Value& expected) {
    Comparison r;
    if (op == CompareOp::Eq || op == CompareOp::Ne) {
        auto e = equal(actual, expected);
        if (!e) {
            r.note = std::string("a ") + kind_name(actual.kind) + " cannot equal a " + kind_name(expected.kind);
            return r;  // even for !=: comparing unlike kinds is a mistake in the script, not a pass
        }
        r.holds = op == CompareOp::Eq ? *e : !*e;
        return r;
    }
    auto o = order(actual, expected);
    if (!o) {
        r.note = std::string("a ") + kind_name(actual.kind) + " and a " + kind_name(expected.kind) + " have no order";
        return r;
    }
    switch (op) {
        case CompareOp::Lt: r.holds = *o < 0; break;
        case CompareOp::Le: r.holds = *o <= 0; break;
        case CompareOp::Gt: r.holds = *o > 0; break;
        case CompareOp::Ge: r.holds = *o >= 0; break;
        // Eq and Ne have returned already, so only the four ordering operators get this far.
        default: break;
    }
    return r;
}

std::string describe_value(const Value& v) {
    // Null is written without its kind, since the word says it all.
    if (v.kind == K::None) return "null";
    return v.to_string() + " (" + kind_name(v.kind) + ")";
}

}  // namespace hd
