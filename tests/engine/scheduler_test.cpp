/*
 * Checks when delayed work runs: coroutines that wait for game time, real time or the next frame,
 * and calls scheduled by name. Waiter's routines and its Fire method leave words in the Recorder
 * journal, and the tests count them after a number of frames. Sixty frames stand for one second,
 * so a wait of 0.1 is over within ten frames. Time scale, deactivation, destruction and cancelling
 * are then applied to see which work still arrives.
 */
#include "engine/describe.h"
#include "engine/object.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {
// A component whose routines write what they reach into the journal.
class Waiter : public Component {
public:
    Routine game_wait(double s) {
        co_await wait_seconds(s);
        Recorder::journal().push_back("game");
    }
    Routine real_wait(double s) {
        co_await wait_realtime(s);
        Recorder::journal().push_back("real");
    }
    Routine Steps() {
        for (int i = 0; i < 3; ++i) {
            Recorder::journal().push_back("step" + std::to_string(i));
            co_await next_frame();
        }
    }
    void Fire() { Recorder::journal().push_back("fired"); }
    static void describe(Describe<Waiter>& d) {
        d.base<Component>();
        // Invoke looks a call up by its text, so Fire has to be described as an operation under
        // that name.
        d.op("Fire", &Waiter::Fire);
    }
};
struct WaiterTypes {
    WaiterTypes() {
        register_type<Waiter>("Waiter");
        Registry::global().finish();
    }
};
}  // namespace

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        static WaiterTypes once;
        EngineTest::SetUp();
        o = engine->create_object("W");
        w = o->add_component<Waiter>();
    }
    size_t count(const std::string& s) const {
        auto& j = Recorder::journal();
        return size_t(std::count(j.begin(), j.end(), s));
    }
    Object* o = nullptr;
    Waiter* w = nullptr;
};

TEST_F(SchedulerTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    engine->time.time_scale = 0;
    w->Invoke("Fire", 0.5);
    w->start_coroutine(w->game_wait(0.5));
    w->start_coroutine(w->real_wait(0.5));
    frames(60);  // a second of real time
    EXPECT_EQ(count("fired"), 0u);
    EXPECT_EQ(count("game"), 0u);
    EXPECT_EQ(count("real"), 1u);
    engine->time.time_scale = 1;
    // The clock stood still, so both waits still have their full 0.5 seconds to go. That is 30
    // frames, and one more leaves room for rounding.
    frames(31);
    EXPECT_EQ(count("fired"), 1u);
    EXPECT_EQ(count("game"), 1u);
}

TEST_F(SchedulerTest, WaitOfZeroResumesNextFrame) {
    w->start_coroutine(w->game_wait(0));
    w->Invoke("Fire", 0);
    EXPECT_EQ(count("game") + count("fired"), 0u) << "nothing runs in the frame that queued it";
    frames(1);
    EXPECT_EQ(count("game"), 1u);
    EXPECT_EQ(count("fired"), 1u);
}

TEST_F(SchedulerTest, NextFrameStepsOncePerFrame) {
    w->start_coroutine(w->Steps());
    // A coroutine runs up to its first co_await inside start_coroutine, so step0 is there before
    // any frame.
    EXPECT_EQ(Recorder::journal(), std::vector<std::string>{"step0"});
    frames(1);
    EXPECT_EQ(Recorder::journal().back(), "step1");
    frames(1);
    EXPECT_EQ(Recorder::journal().back(), "step2");
}

TEST_F(SchedulerTest, RoutinesStopOnDeactivationAndByHandle) {
    auto h = w->start_coroutine(w->game_wait(0.1));
    w->start_coroutine(w->real_wait(0.1));
    EXPECT_TRUE(h.running());
    o->set_active(false);
    EXPECT_FALSE(h.running());
    // Activating the object again must not revive the stopped routines, though 30 frames are five
    // times their wait.
    o->set_active(true);
    frames(30);
    EXPECT_EQ(count("game") + count("real"), 0u) << "deactivation stops routines for good";

    auto h2 = w->start_coroutine(w->game_wait(0.1));
    w->stop_coroutine(h2);
    frames(30);
    EXPECT_EQ(count("game"), 0u);
}

TEST_F(SchedulerTest, DelayedCallSurvivesDeactivationAndDiesWithTheObject) {
    w->Invoke("Fire", 0.1);
    o->set_active(false);
    frames(10);
    // Unlike a coroutine, an invoked call is not tied to the object being active.
    EXPECT_EQ(count("fired"), 1u);

    w->Invoke("Fire", 0.1);
    engine->destroy(o);
    frames(10);
    // Still the one run from before: the second call went away with its object.
    EXPECT_EQ(count("fired"), 1u);
}

TEST_F(SchedulerTest, EachInvokeSchedulesOneRunAndUnknownNamesAreLogged) {
    w->Invoke("Fire", 0.1);
    w->Invoke("Fire", 0.1);
    EXPECT_TRUE(w->is_invoking("Fire"));
    frames(10);
    EXPECT_EQ(count("fired"), 2u);
    EXPECT_FALSE(w->is_invoking("Fire"));

    LogCapture log;
    // An unknown name is logged at the call itself; no frame has to pass.
    w->Invoke("NoSuchThing", 0);
    EXPECT_TRUE(log.contains("NoSuchThing"));
}

TEST_F(SchedulerTest, CancelInvokeDropsPendingCalls) {
    w->Invoke("Fire", 0.1);
    // Without a name it drops whatever this component has pending.
    w->cancel_invoke();
    frames(10);
    EXPECT_EQ(count("fired"), 0u);
}

}  // namespace hd::test
