/*
 * Checks the two ways a field gets its value, and how values behave by themselves. Codec::load
 * reads scene JSON and collects errors in the context, each with its path; Codec::set takes a
 * runtime Value and returns false if it does not fit. The rest covers how a Value prints, when it
 * counts as true and what it shows after its object is destroyed.
 */
#include "engine/codec.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {
// None of the types loaded here refers to an object, so the lookup can always answer null.
struct Ctx : LoadContext {
    Object* find_object(const std::string&, Object*) override { return nullptr; }
};
}  // namespace

// Reading scene JSON into each field type: what loads, and the error a wrong JSON type gives.
TEST(Codec, EachFieldTypeLoadsItsJsonAndNamesAWrongOne) {
    Ctx ctx;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Vec3 v;
    std::vector<int> list;
    // Booleans and numbers stand in for each other: 1 loads as true, true as 1, and the integer 2
    // into a float.
    Codec<bool>::load(b, json(1), ctx, "/b");
    Codec<int>::load(i, json(true), ctx, "/i");
    Codec<float>::load(f, json(2), ctx, "/f");
    Codec<std::string>::load(s, json("x"), ctx, "/s");
    Codec<Vec3>::load(v, json::parse("[1, 2, 3]"), ctx, "/v");
    Codec<std::vector<int>>::load(list, json::parse("[4, 5]"), ctx, "/l");
    // front() must not be called on an empty list; the message is evaluated only when the check
    // fails, and then there is an error to show.
    EXPECT_TRUE(ctx.errors.empty()) << ctx.errors.front();
    EXPECT_TRUE(b);
    EXPECT_EQ(i, 1);
    EXPECT_FLOAT_EQ(f, 2);
    EXPECT_EQ(s, "x");
    EXPECT_FLOAT_EQ(v.z, 3);
    EXPECT_EQ(list, (std::vector<int>{4, 5}));

    // Errors add up in the same context, so these three failures land at indexes 0, 1 and 2 in the
    // order of the calls.
    Codec<int>::load(i, json("7"), ctx, "/i");
    Codec<bool>::load(b, json("yes"), ctx, "/b");
    Codec<std::vector<int>>::load(list, json::parse("[1, \"two\"]"), ctx, "/l");
    ASSERT_EQ(ctx.errors.size(), 3u);
    EXPECT_NE(ctx.errors[0].find("/i: expected an integer, found a string"), std::string::npos) << ctx.errors[0];
    EXPECT_NE(ctx.errors[1].find("/b: expected a boolean"), std::string::npos) << ctx.errors[1];
    EXPECT_NE(ctx.errors[2].find("/l/1"), std::string::npos) << "a list names the entry: " << ctx.errors[2];
    EXPECT_EQ(i, 1) << "a wrong value leaves the field as it was";
}

// Values: numbers convert among themselves, nothing else sets a number field, and the printed
// form is what the driver shows.
TEST(Value, NumbersConvertAndEverythingPrintsPlainly) {
    int i = 0;
    // The fraction is dropped, not rounded: 2.9 becomes 2.
    EXPECT_TRUE(Codec<int>::set(i, Value::of(2.9)));
    EXPECT_EQ(i, 2);
    EXPECT_TRUE(Codec<int>::set(i, Value::of(true)));
    EXPECT_EQ(i, 1);
    // Text is refused even when it spells a number.
    EXPECT_FALSE(Codec<int>::set(i, Value::of("3")));
    std::string s;
    EXPECT_FALSE(Codec<std::string>::set(s, Value::of(3))) << "a number does not become text unasked";

    struct Case {
        Value v;
        const char* printed;
        bool truthy;
    };
    // Null, false and zero count as false; the other values listed count as true. Strings print in
    // quotes, and 0.0 prints without a decimal point.
    const Case cases[] = {
        {Value(), "null", false},
        {Value::of(false), "false", false},
        {Value::of(3), "3", true},
        {Value::of(0.5), "0.5", true},
        {Value::of(0.0), "0", false},
        {Value::of("hi"), "\"hi\"", true},
        {Value::of(Vec3{1, 2, 3}), "(1, 2, 3)", true},
        {Value::of_list({Value::of(1), Value::of(2)}), "[1, 2]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(c.v.to_string(), c.printed);
        EXPECT_EQ(c.v.as_bool(), c.truthy);
    }
}

using ValueRefs = EngineTest;

// An object or component value follows its target: once destroyed it prints as such.
TEST_F(ValueRefs, AValueOfADestroyedObjectSaysSo) {
    Object* o = engine->create_object("Gone");
    Value v = Value::of_object(o);
    EXPECT_EQ(v.to_string(), "/Gone");
    engine->destroy(o);
    // The object is gone only after the frame ends; the value was made earlier and is not touched
    // in between.
    frames(1);
    EXPECT_EQ(v.to_string(), "null (destroyed)");
    EXPECT_EQ(Value::of_object(nullptr).kind, Value::Kind::None);
}

}  // namespace hd::test
