#include <algorithm>

#include "engine/object.h"
#include "support/engine_fixture.h"

namespace hd::test {

using FrameTest = EngineTest;

TEST_F(FrameTest, LifecycleCallsComeInEngineOrder) {
    Object* o = engine->create_object("A");
    auto* r = o->add_component<Recorder>();
    r->label = "a";
    frames(2, 0.02);
    // Awake and OnEnable at once (the label was still the default then); Start comes before the
    // component's first FixedUpdate and Update; later physics steps run before Update.
    std::vector<std::string> want{"r:Awake", "r:OnEnable", "a:Start", "a:Update", "a:FixedUpdate", "a:Update"};
    EXPECT_EQ(Recorder::journal(), want);
}

// The passes skip classes without frame calls; whatever a class has, by its own or a base's
// override, or a class the registry does not know, is still called.
TEST_F(FrameTest, EveryClassGetsTheFrameCallsItHas) {
    class Unregistered : public Inert {
    public:
        int ticks = 0;
        void Update() override { ++ticks; }
    };
    Object* o = engine->create_object("A");
    auto* idle = o->add_component<Idle>();
    auto* inherited = o->add_component<InheritedIdle>();
    auto* stepper = o->add_component<Stepper>();
    auto* inert = o->add_component<Inert>();
    auto* unknown = o->add_component<Unregistered>();
    o->add_component<Recorder>();  // the reference: every call
    // Switched off and on again: a class with a frame call starts once it is live.
    Object* later = engine->create_object("Later");
    later->set_active(false);
    auto* late = later->add_component<Stepper>();
    frames(3, 0.02);
    later->set_active(true);
    frames(2, 0.02);
    EXPECT_EQ(idle->ticks, 5);
    EXPECT_EQ(inherited->ticks, 5);
    EXPECT_EQ(stepper->starts, 1);
    EXPECT_EQ(stepper->steps, std::count(Recorder::journal().begin(), Recorder::journal().end(), "r:FixedUpdate"));
    EXPECT_EQ(inert->awakes, 1);
    EXPECT_EQ(unknown->ticks, 5);
    EXPECT_EQ(late->starts, 1);
    EXPECT_GT(late->steps, 0);
}

TEST_F(FrameTest, DestructionWaitsForTheEndOfTheFrame) {
    Object* o = engine->create_object("A");
    auto* r = o->add_component<Recorder>();
    Ref<Object> ref(o);
    engine->destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Recorder::journal().back(), "r:OnDestroy");
    (void)r;
}

}  // namespace hd::test
