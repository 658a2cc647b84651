#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "support/engine_fixture.h"

namespace hd::test {

// Lines are kept only while a capture or a keeper reads them; captures see what came after them.
TEST(LogTest, LinesAreKeptOnlyWhileSomeoneReadsThem) {
    Log::info("before anyone keeps");
    {
        LogKeep keep;
        EXPECT_FALSE(Log::contains("before anyone keeps"));
        Log::warning("kept one");
        LogCapture later;
        Log::error("seen by both");
        std::thread([] { Log::info("from a worker"); }).join();
        EXPECT_TRUE(Log::contains("kept one"));
        EXPECT_FALSE(later.contains("kept one"));
        ASSERT_EQ(later.lines().size(), 2u);
        EXPECT_EQ(later.lines()[0].level, LogLevel::Error);
        EXPECT_EQ(later.count("o"), 2u);
    }
    EXPECT_TRUE(Log::lines().empty()) << "nobody keeps them now";
    Log::info("after");
    EXPECT_TRUE(Log::lines().empty());
}

using RefTest = EngineTest;

// A Ref tests false once its target is gone, also through a conversion; reaching through a
// dead one is a programming error: an assertion in debug builds, a logged error in release.
TEST_F(RefTest, ADeadRefTestsFalseAndReachingThroughItIsReported) {
    Object* o = engine->create_object("O");
    auto* r = o->add_component<Recorder>();
    Ref<Recorder> rec(r);
    Ref<Component> base(rec);
    Ref<Object> obj(o);
    EXPECT_TRUE(rec && base && obj);
    EXPECT_EQ(rec->label, "r");
    EXPECT_EQ(ref_cast<Recorder>(base).get(), r);
    engine->destroy(o);
    EXPECT_TRUE(rec) << "alive until the frame's end";
    frames(1);
    EXPECT_FALSE(rec);
    EXPECT_FALSE(base);
    EXPECT_TRUE(obj == nullptr);
    EXPECT_EQ(rec.get(), nullptr);
#ifdef NDEBUG
    LogCapture log;
    EXPECT_EQ(rec.operator->(), nullptr);
    EXPECT_TRUE(log.contains("a Ref was used while empty or after its target was destroyed"));
#else
    EXPECT_DEATH((void)rec.operator->(), "a Ref was used while empty");
#endif
}

// Destroying a Transform alone would leave an object without one: refused and reported.
TEST_F(RefTest, DestroyingATransformAloneIsRefused) {
    Object* o = engine->create_object("Kept");
#ifdef NDEBUG
    LogCapture log;
    engine->destroy(o->transform());
    frames(1);
    EXPECT_NE(o->transform(), nullptr);
    EXPECT_TRUE(log.contains("Destroy: the Transform of /Kept goes only with its object"));
#else
    EXPECT_DEATH(engine->destroy(o->transform()), "destroy the object instead");
#endif
}

}  // namespace hd::test
