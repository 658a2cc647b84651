/*
 * Checks the type registry: how classes are added, described and looked up, and which mistakes
 * finish() reports. Each test but the last fills a Registry of its own, so bad tables don't touch
 * the global one. Types go in with add, Describe attaches fields and operations to the returned
 * entry, and finish() then returns a list of problems, empty when the table is sound. The later
 * tests call the described fields and operations on real objects.
 */
#include "engine/registry.h"

#include <gtest/gtest.h>

#include "engine/codec.h"
#include "engine/component.h"
#include "engine/describe.h"

namespace hd::test {

namespace {
struct Plain {
    int n = 0;
    float x = 0;
    void Go() {}
};
struct Other {
    int n = 0;
};
// A class whose work and wiring sit in a plain part, registered under the class's own names.
struct Part {
    int wired = 0;
};
struct Whole {
    Part part;
};
// The fields loaded here are plain numbers, so there is no object to look up.
struct NoObjects : LoadContext {
    Object* find_object(const std::string&, Object*) override { return nullptr; }
};
class Unlisted : public Component {};  // never registered
class Loose : public Component {
public:
    void Take(Unlisted*) {}
};

// One case of a bad table: what to add to a fresh registry, and the problem finish() names.
struct BadTable {
    // The builders capture nothing, which lets a lambda convert to this plain function pointer.
    const char* name;
    void (*build)(Registry& r);
    const char* problem;
};

// Each table has exactly one mistake, since the test expects exactly one problem with exactly this
// text. The clash messages spell out the full C++ names, so moving Plain or Other to another
// namespace changes the expected text.
const BadTable kBadTables[] = {
    {"a field twice",
     [](Registry& r) {
         Describe<Plain> d(r.add("Plain", typeid(Plain)));
         d.field("n", &Plain::n).field("n", &Plain::n);
     },
     "Plain: field \"n\" is declared twice"},
    {"an operation twice",
     [](Registry& r) {
         Describe<Plain> d(r.add("Plain", typeid(Plain)));
         d.op("Go", &Plain::Go).op("Go", &Plain::Go);
     },
     "Plain: operation \"Go\" is declared twice"},
    {"an argument of an unregistered component type",
     [](Registry& r) {
         TypeInfo& t = r.add("Loose", typeid(Loose));
         // Marked as a component and given a base so that the unregistered argument type is the
         // only thing left to report.
         t.is_component = true;
         // t is used again after this second add, so an entry has to stay where it is while the
         // registry grows.
         t.base = &r.add("Component", typeid(Component));
         Describe<Loose> d(t);
         d.op("Take", &Loose::Take);
     },
     "Loose.Take: its component argument's type is not registered"},
    {"a component without a base", [](Registry& r) { r.add("Loose", typeid(Loose)).is_component = true; },
     "Loose: a component type names no base"},
    {"two classes under one name",
     [](Registry& r) {
         r.add("Plain", typeid(Plain));
         r.add("Plain", typeid(Other));
     },
     "\"Plain\" is registered by two classes, hd::test::(anonymous namespace)::Plain and hd::test::(anonymous "
     "namespace)::Other"},
    {"one class under two names",
     [](Registry& r) {
         r.add("Plain", typeid(Plain));
         r.add("Simple", typeid(Plain));
     },
     "hd::test::(anonymous namespace)::Plain is registered under two names, \"Plain\" and \"Simple\""},
};
}  // namespace

TEST(Registry, EveryBadTableIsReportedByFinish) {
    for (const BadTable& c : kBadTables) {
        SCOPED_TRACE(c.name);
        Registry r;
        c.build(r);
        auto problems = r.finish();
        // The first problem is printed only if there is one, because an empty list fails here too.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
        EXPECT_EQ(problems[0], c.problem);
    }
}

TEST(Registry, ASoundTableFindsByNameAndTypeAndKeepsTheFirstOfAClash) {
    Registry r;
    TypeInfo& plain = r.add("Plain", typeid(Plain));
    Describe<Plain> d(plain);
    d.field("n", &Plain::n).state("x", &Plain::x).op("Go", &Plain::Go);
    EXPECT_EQ(&r.add("Plain", typeid(Plain)), &plain) << "the same class again is the same entry";
    EXPECT_TRUE(r.finish().empty());
    EXPECT_EQ(r.find("Plain"), &plain);
    EXPECT_EQ(r.of<Plain>(), &plain);
    EXPECT_TRUE(plain.field("n")->scene_settable);
    EXPECT_FALSE(plain.field("x")->scene_settable) << "state is readable only";
    EXPECT_EQ(plain.operation("Go")->arg, ArgKind::None);
    EXPECT_EQ(plain.field("missing"), nullptr);

    // The name is taken, so Other gets no entry, neither by name nor by type, and finish(), called
    // a second time, reports the clash.
    r.add("Plain", typeid(Other));
    EXPECT_EQ(r.find("Plain"), &plain) << "a clash never replaces the first";
    EXPECT_EQ(r.of<Other>(), nullptr);
    EXPECT_EQ(r.finish().size(), 1u);
}

// A name bound to a function of the object behaves as a member operation would: the caller's
// object comes first, the argument is read as its declared kind, a result comes back.
TEST(Registry, AnOperationBoundToAFunctionCallsItWithTheObjectAndItsArgument) {
    Registry r;
    TypeInfo& plain = r.add("Plain", typeid(Plain));
    Describe<Plain> d(plain);
    // The argument kind comes from the function's own parameters after the object: none here, a
    // float for Scale.
    d.op("Bump", [](Plain& p) { ++p.n; });
    d.op("Scale", [](Plain& p, float by) { p.x *= by; });
    d.op("Twice", [](Plain& p) { return p.n * 2; });
    EXPECT_TRUE(r.finish().empty());
    Plain p;
    p.x = 1.5f;
    plain.operation("Bump")->call(&p, Value());
    EXPECT_EQ(p.n, 1);
    EXPECT_EQ(plain.operation("Scale")->arg, ArgKind::Float);
    // 1.5 * 2 = 3, written to the caller's object through the reference.
    plain.operation("Scale")->call(&p, Value::of(2.0f));
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_EQ(plain.operation("Twice")->arg, ArgKind::None);
    // Bump has left n at 1, so Twice returns 2.
    EXPECT_EQ(plain.operation("Twice")->call(&p, Value()).as_number(), 2);
}

TEST(Registry, APartsFieldIsLoadedWrittenAndReadThroughTheWholeUnderItsName) {
    Registry r;
    TypeInfo& t = r.add("Whole", typeid(Whole));
    Describe<Whole> d(t);
    // Two member pointers make the path: from the Whole to its part, then from the part to the
    // number.
    d.field("wired", &Whole::part, &Part::wired);
    const Field* f = t.field("wired");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->scene_settable);
    Whole w;
    NoObjects ctx;
    // load takes scene JSON and a path for errors, while set takes a runtime Value and reports
    // success; both must reach the same number.
    f->load(&w, json(4), ctx, "/wired");
    EXPECT_EQ(w.part.wired, 4) << "a scene file's value lands in the part";
    EXPECT_TRUE(f->set(&w, Value::of(7)));
    EXPECT_EQ(w.part.wired, 7);
    EXPECT_EQ(f->get(&w).as_number(), 7);
}

TEST(Registry, TheEngineTypesRegisterCleanly) {
    // The global registry as this program set it up: a clash added to the engine fails here.
    EXPECT_TRUE(Registry::global().finish().empty());
}

}  // namespace hd::test
