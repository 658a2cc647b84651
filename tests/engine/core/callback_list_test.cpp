/*
 * Checks callback lists as scene files declare them, from JSON entry to the call on the target.
 * Each scene is loaded with load_text, which returns the load errors. The first test invokes a
 * list that reaches other objects, then destroys one target and invokes it again. The second loads
 * one bad entry at a time and looks at the first error.
 */
#include "engine/callback_list.h"

#include "engine/object.h"
#include "support/engine_fixture.h"

namespace hd::test {

using CallbackListTest = EngineTest;

// A list read from scene JSON calls its entries in order with their fixed or the invoker's
// argument, then the code's listeners; an entry whose target is gone is logged and skipped.
TEST_F(CallbackListTest, EntriesRunInOrderAndAGoneTargetIsSkipped) {
    ASSERT_TRUE(load_text(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "on_ping": [
            {"target": "/B:Recorder", "call": "Add", "arg": 5},
            {"target": "/B:Recorder", "call": "SetNote", "dynamic": true},
            {"target": "/C", "call": "SetActive", "arg": false},
            {"target": "/B:Recorder", "call": "Add", "arg": 1}]}]},
        {"name": "B", "components": [{"type": "Recorder"}]},
        {"name": "C"}]})")
                    .empty());
    auto* a = engine->find("/A")->get_component<Recorder>();
    auto* b = engine->find("/B")->get_component<Recorder>();
    std::vector<int> order;
    // Records B's counter as the listener sees it: 6 means that both Add entries, 5 and 1, had
    // already run.
    a->on_ping.add_listener([&](const Value&) { order.push_back(b->counter); });
    a->on_ping.Invoke(Value::of("hello"));
    EXPECT_EQ(b->counter, 6);
    // Only the entry marked "dynamic" receives the invoker's value; the others keep their own
    // "arg".
    EXPECT_EQ(b->note, "hello");
    EXPECT_FALSE(engine->find("/C")->active_self());
    EXPECT_EQ(order, (std::vector<int>{6})) << "listeners after the entries";

    LogCapture log;
    engine->destroy(engine->find("/C"));
    // Destruction takes effect at the end of the frame, so one has to pass before the target
    // counts as gone.
    frames(1);
    a->on_ping.Invoke(Value::of("again"));
    // 6 + 5 + 1: the last Add comes after the skipped entry, whose index 2 appears in the logged
    // path.
    EXPECT_EQ(b->counter, 12) << "the entries after the gone one still ran";
    EXPECT_TRUE(
        log.contains("callback SetActive (inline.json: /objects/0/components/0/on_ping/2): its target was destroyed"));
}

// Each mistake in a list names its JSON path.
TEST_F(CallbackListTest, BadEntriesAreLoadErrorsAtTheirPath) {
    struct Case {
        const char* entry;
        const char* error;
    };
    const Case cases[] = {
        {R"({"target": "/B:Recorder"})", "/on_ping/0: a call is"},
        {R"({"target": "/B:Nope", "call": "Add"})", "/on_ping/0/target: unknown type \"Nope\""},
        {R"({"target": "/B:Recorder", "call": "Fly"})", "/on_ping/0/call: Recorder has no operation \"Fly\""},
        {R"({"target": "/B:Recorder", "call": "Add", "arg": "five"})",
         "/on_ping/0/arg: Add takes an integer, found a string"},
        {R"({"target": "/B:Recorder", "call": "Ping", "arg": 1})", "/on_ping/0/arg: Ping takes no argument"},
        {R"({"target": "/B:Recorder", "call": "Add", "when": 1})", "/on_ping/0/when: unknown call entry \"when\""},
        {R"({"target": "/Nowhere:Recorder", "call": "Add"})", "/on_ping/0/target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The entry is the only one in the list, so its errors are all under /on_ping/0. The list
        // sits on B itself, so "/B:Recorder" is a target that exists and the fault under test is
        // the one reported.
        auto errors =
            load_text(std::string(R"({"objects": [{"name": "B", "components": [{"type": "Recorder", "on_ping": [)") +
                      c.entry + "]}]}]}");
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}

}  // namespace hd::test
