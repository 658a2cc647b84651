/*
 * Covers the values that scripts write and compare, with no engine involved. parse_literal() turns
 * one word into a Value or into nothing, describe_value() gives the text with its kind that the
 * tests and failure messages show, and compare_values() gives a result plus a note. Most checks on
 * parsing compare the described text, so number and kind are tested together.
 */
#include <gtest/gtest.h>

#include "app/driver_values.h"

namespace hd {
namespace {

// Vectors and colours contain spaces, so this relies on split_line() keeping a parenthesised group
// as one word.
Token word(const std::string& s) { return split_line(s).front(); }

TEST(DriverValues, ParsesLiterals) {
    struct Case {
        const char* text;
        const char* described;
    };
    // The spelling decides the kind: "1e3" is a float although it is whole, and a quoted "3" stays
    // a string. rgb() takes three numbers and fills in an alpha of 1.
    const Case cases[] = {
        {"true", "true (bool)"},
        {"null", "null"},
        {"3", "3 (int)"},
        {"-12", "-12 (int)"},
        {"0.5", "0.5 (float)"},
        {"-.25", "-0.25 (float)"},
        {"1e3", "1000 (float)"},
        {"\"3\"", "\"3\" (string)"},
        {"(1, 2)", "(1, 2) (vector2)"},
        {"(1,-2, 3.5)", "(1, -2, 3.5) (vector3)"},
        {"rgba(1, 0, 0, 0.5)", "rgba(1, 0, 0, 0.5) (colour)"},
        {"rgb(0, 1, 0)", "rgba(0, 1, 0, 1) (colour)"},
    };
    for (auto& c : cases) {
        auto v = parse_literal(word(c.text));
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(describe_value(*v), c.described) << c.text;
    }
    // What is not a literal gives an empty result and no exception. Standard number parsing in C++
    // accepts "0x10" and "nan", so these rows guard against handing the word straight to it.
    // Groups have fixed sizes: two or three numbers for a vector, four for rgba().
    for (const char* no :
         {"yes", "1.2.3", "0x10", "1e", "(1)", "(1, 2, 3, 4)", "(1, a)", "rgba(1, 0, 0)", "nan", "Gauge.aim"})
        EXPECT_FALSE(parse_literal(word(no))) << no;
}

TEST(DriverValues, Compares) {
    using Op = CompareOp;
    struct Case {
        Value a;
        Op op;
        Value b;
        bool holds;
    };
    Value none;
    // The tolerance lies between two rows: a difference of 0.00009 counts as equal and 0.0002 does
    // not. Equality is settled before order, so 1.0 < 1.00005 is false while <= is true. Ne is not
    // simply the opposite of Eq: for a bool against an int both are false, so a mistaken kind
    // cannot pass a "!=" check. Null is the exception, being unequal to 0.
    const Case cases[] = {
        {Value::of(3), Op::Eq, Value::of(3), true},
        {Value::of(3), Op::Eq, Value::of(4), false},
        {Value::of(0.1 + 0.2), Op::Eq, Value::of(0.3), true},
        {Value::of(1.0), Op::Eq, Value::of(1.00009), true},  // within the tolerance
        {Value::of(1.0), Op::Eq, Value::of(1.0002), false},
        {Value::of(1.0), Op::Lt, Value::of(1.00005), false},  // equal within the tolerance, so not less
        {Value::of(1.0), Op::Le, Value::of(1.00005), true},
        {Value::of(1.00005), Op::Ge, Value::of(1.0), true},
        {Value::of(2.5), Op::Gt, Value::of(2), true},
        {Value::of(2), Op::Ne, Value::of(2.0), false},  // an int and a float compare as numbers
        {Value::of(true), Op::Eq, Value::of(true), true},
        {Value::of(true), Op::Eq, Value::of(1), false},  // unlike kinds never hold...
        {Value::of(true), Op::Ne, Value::of(1), false},  // ...not even as "not equal"
        {Value::of("abc"), Op::Eq, Value::of("abc"), true},
        {Value::of("abc"), Op::Lt, Value::of("abd"), true},
        {Value::of("3"), Op::Eq, Value::of(3), false},
        {Value::of(Vec3{1, 2, 3}), Op::Eq, Value::of(Vec3{1, 2, 3.00001f}), true},
        {Value::of(Vec3{1, 2, 3}), Op::Eq, Value::of(Vec3{1, 2, 4}), false},
        {Value::of(Vec3{1, 2, 3}), Op::Lt, Value::of(Vec3{2, 3, 4}), false},  // vectors have no order
        {Value::of(Color{1, 0, 0, 1}), Op::Ne, Value::of(Color{1, 0, 0, 0.5f}), true},
        {none, Op::Eq, none, true},
        {none, Op::Eq, Value::of(0), false},
        {none, Op::Ne, Value::of(0), true},  // null is unlike everything else
        {Value::of(0), Op::Lt, none, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& c = cases[i];
        EXPECT_EQ(compare_values(c.a, c.op, c.b).holds, c.holds) << "case " << i << ": " << describe_value(c.a) << " "
                                                                 << compare_op_text(c.op) << " " << describe_value(c.b);
    }
}

// The note explains a comparison that could not be made and names the kind involved. It stays
// empty when the values could be compared.
TEST(DriverValues, SaysWhyUnlikeKindsDoNotCompare) {
    EXPECT_NE(compare_values(Value::of("3"), CompareOp::Eq, Value::of(3)).note.find("string"), std::string::npos);
    EXPECT_TRUE(compare_values(Value::of(3), CompareOp::Eq, Value::of(3)).note.empty());
}

}  // namespace
}  // namespace hd
