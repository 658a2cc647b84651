#include "engine/engine_call.h"

#include "engine/callback_list.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "support/engine_fixture.h"

namespace hd::test {

using EngineEdgeTest = EngineTest;

// Whatever engine call throws, the line names the type and the call once, the failing
// component's neighbour still gets every call, and the frames go on.
TEST_F(EngineEdgeTest, AThrowFromAnyEngineCallIsLoggedOnceAndTheFrameGoesOn) {
    for (const char* call : {"Awake", "OnEnable", "Start", "Update", "FixedUpdate", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(call);
        LogCapture log;
        Recorder::journal().clear();
        Object* o = engine->create_object("Faulty");
        o->set_active(false);
        auto* s = o->add_component<Switcher>();
        s->fail_in = call;
        auto* r = o->add_component<Recorder>();
        o->set_active(true);
        frames(3, 0.02);
        o->set_active(false);
        engine->destroy(o);
        frames(1);
        const std::string line = std::string("Switcher.") + call + ": failed in " + call;
        const std::string c = call;
        const size_t expected = c == "Update" ? 3 : c == "FixedUpdate" ? 2 : 1;  // no step before the first Start
        EXPECT_EQ(log.count(line), expected) << "once per call made";
        EXPECT_EQ(log.count("Switcher."), expected) << "and nothing else about it";
        std::vector<std::string> want{"r:Awake",  "r:OnEnable",    "r:Start",  "r:Update",    "r:FixedUpdate",
                                      "r:Update", "r:FixedUpdate", "r:Update", "r:OnDisable", "r:OnDestroy"};
        EXPECT_EQ(Recorder::journal(), want);
        (void)r;
    }
}

// Operations reached by name: a delayed call, a callback list entry, a routine. The list's
// later entries still run.
TEST_F(EngineEdgeTest, OperationsCalledByNameAreCaughtWhereTheEngineCallsThem) {
    Object* o = engine->create_object("Faulty");
    auto* s = o->add_component<Switcher>();
    auto* r = o->add_component<Recorder>();
    LogCapture log;
    s->Invoke("Boom", 0.1);
    frames(10);
    EXPECT_EQ(log.count("Switcher.Boom: boom"), 1u);

    CallbackList list;
    list.entries.push_back({Ref<Object>(o), Registry::global().find("Switcher"), "Boom", Value(), false, "test"});
    list.entries.push_back({Ref<Object>(o), Registry::global().find("Recorder"), "Ping", Value(), false, "test"});
    list.Invoke();
    EXPECT_EQ(log.count("Switcher.Boom: boom"), 2u);
    EXPECT_EQ(r->counter, 1) << "the entry after the failing one ran";

    EXPECT_FALSE(call_operation(*s, "Boom"));
    EXPECT_FALSE(call_operation(*s, "NoSuchThing"));
    EXPECT_TRUE(log.contains("Switcher has no operation \"NoSuchThing\""));
    EXPECT_TRUE(call_operation(*r, "Ping"));

    // An operation described as failing with information only: the same line, at info level.
    EXPECT_FALSE(call_operation(*s, "Quiet"));
    auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "Switcher.Quiet: nothing to show");
    EXPECT_EQ(lines.back().level, LogLevel::Info);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error) << "the others stay errors";
}

}  // namespace hd::test
