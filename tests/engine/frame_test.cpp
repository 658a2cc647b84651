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
