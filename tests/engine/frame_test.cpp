#include <algorithm>

#include "engine/game_hold.h"
#include "engine/main_thread.h"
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

// What holds the game stops the scenes' passes and the game's clocks, not the hand-over from
// workers or the wall clock; released, the game goes on where it stood.
TEST_F(FrameTest, AHeldGameWaitsWithItsClocksAndGoesOnWhereItStood) {
    Object* o = engine->create_object("A");
    auto* r = o->add_component<Recorder>();
    r->label = "a";
    frames(1, 0.02);
    Recorder::journal().clear();
    r->Invoke("Ping", 0.03);
    bool holding = true;
    const int hold = GameHold::get().add([&] { return holding; });
    int handed_over = 0;
    post_to_main_thread([&] { ++handed_over; });
    const Time before = engine->time;
    frames(30, 0.02);
    EXPECT_TRUE(Recorder::journal().empty());
    EXPECT_EQ(handed_over, 1);
    EXPECT_EQ(engine->time.time, before.time);
    EXPECT_EQ(engine->time.unscaled_time, before.unscaled_time);
    EXPECT_EQ(engine->time.fixed_time, before.fixed_time);
    EXPECT_EQ(engine->time.delta_time, 0);
    EXPECT_NEAR(engine->time.real_time, before.real_time + 0.6, 1e-9);
    holding = false;
    frames(1, 0.02);
    EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"a:FixedUpdate", "a:Update"}));
    frames(1, 0.02);
    EXPECT_EQ(Recorder::journal().back(), "a:Ping") << "its wait counted only the game's own time";
    GameHold::get().remove(hold);
}

}  // namespace hd::test
