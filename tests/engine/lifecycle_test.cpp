#include "engine/object.h"
#include "support/engine_fixture.h"

namespace hd::test {

using LifecycleTest = EngineTest;

namespace {
// Two objects updated in creation order: the first one's Update acts on the second.
struct Pair {
    Object* first;
    Switcher* switcher;
    Object* second;
    Recorder* recorder;
};
Pair make_pair(Engine& e, bool second_active = true) {
    Object* a = e.create_object("A");
    auto* s = a->add_component<Switcher>();
    Object* b = e.create_object("B");
    b->set_active(second_active);
    auto* r = b->add_component<Recorder>();
    r->label = "b";
    s->target = b;
    return {a, s, b, r};
}
// The journal from `from` on, physics steps left out (their count depends on the frame time).
std::vector<std::string> since(size_t from) {
    std::vector<std::string> out;
    auto& j = Recorder::journal();
    for (size_t i = from; i < j.size(); ++i)
        if (j[i].find("FixedUpdate") == std::string::npos) out.push_back(j[i]);
    return out;
}
}  // namespace

// Switched off by an earlier component in the same pass: OnDisable at once, this pass still
// calls it (the pass runs over its snapshot), the next does not; switched on again it gets
// OnEnable without a second Awake or Start.
TEST_F(LifecycleTest, SwitchedOffDuringAPassTheNextPassSkipsIt) {
    Pair p = make_pair(*engine);
    frames(1);
    p.switcher->action = "off";
    size_t mark = Recorder::journal().size();
    frames(1);
    EXPECT_EQ(since(mark), (std::vector<std::string>{"b:OnDisable", "b:Update"}));
    mark = Recorder::journal().size();
    p.switcher->action.clear();
    frames(2);
    EXPECT_TRUE(since(mark).empty());
    p.second->set_active(true);
    frames(1);
    EXPECT_EQ(since(mark), (std::vector<std::string>{"b:OnEnable", "b:Update"}));
}

// Switched on by an earlier component mid-pass: woken at once, started and updated from the
// next frame.
TEST_F(LifecycleTest, SwitchedOnDuringAPassStartsInTheNextFrame) {
    Pair p = make_pair(*engine, false);
    p.switcher->action = "on";
    EXPECT_TRUE(Recorder::journal().empty()) << "nothing before the object is live";
    frames(1);
    EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
    frames(1);
    EXPECT_EQ(since(2), (std::vector<std::string>{"b:Start", "b:Update"}));
}

// Destroyed by an earlier component mid-pass, or by its own component alone: routines stop,
// then OnDisable, then OnDestroy, at the end of the frame, whichever path.
TEST_F(LifecycleTest, DestructionHasOneOrderWhateverThePath) {
    Pair p = make_pair(*engine);
    frames(1);
    p.switcher->action = "destroy";
    Ref<Object> gone(p.second);
    size_t mark = Recorder::journal().size();
    frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(since(mark), (std::vector<std::string>{"b:Update", "b:OnDisable", "b:OnDestroy"}));

    Object* c = engine->create_object("C");
    auto* r = c->add_component<Recorder>();
    r->label = "c";
    frames(1);
    mark = Recorder::journal().size();
    engine->destroy(r);
    frames(1);
    EXPECT_EQ(since(mark), (std::vector<std::string>{"c:Update", "c:OnDisable", "c:OnDestroy"}));
    EXPECT_EQ(c->get_component<Recorder>(), nullptr);
}

// Disabling a component alone sends OnDisable but no second Awake on re-enabling; switching
// its object off and on while it is disabled sends nothing.
TEST_F(LifecycleTest, ComponentSwitchesAndObjectSwitchesShareOnePath) {
    Object* o = engine->create_object("O");
    auto* r = o->add_component<Recorder>();
    r->set_enabled(false);
    o->set_active(false);
    o->set_active(true);
    r->set_enabled(true);
    o->set_active(false);
    std::vector<std::string> want{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable", "r:OnDisable"};
    EXPECT_EQ(Recorder::journal(), want);
}

}  // namespace hd::test
