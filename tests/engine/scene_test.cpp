/*
 * Loads scenes from inline JSON and by name, then checks the objects, references, errors and
 * change of scene that follow. Inline text goes through load_text, while First and Second are
 * named scenes used to replace one another at once, in the next frame or in the background. Keeper
 * is a singleton component that outlives these changes. Its static instance is shared by all tests
 * here, so SetUp clears it after the engine fixture is ready.
 */
#include <chrono>
#include <thread>

#include "engine/describe.h"
#include "engine/jobs.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {
// Persists across loads; a later copy destroys itself, as the game's managers do.
class Keeper : public Component {
public:
    static Ref<Keeper> instance;
    void Awake() override {
        // A set instance means that an earlier keeper is still alive, since a Ref tests false once
        // its object is gone. The newcomer then removes its whole object, not just the component,
        // and leaves instance alone.
        if (instance) {
            Engine::get().destroy(object());
            return;
        }
        instance = this;
        Engine::get().dont_destroy_on_load(object());
    }
    static void describe(Describe<Keeper>& d) {
        d.base<Component>();
        // Describes the static member under a name, as is done for the types the registry knows.
        d.static_field("instance", &Keeper::instance);
    }
};
Ref<Keeper> Keeper::instance;
// Registers through a constructor so that a static local can run it exactly once; finish comes
// after the type has been added.
struct KeeperTypes {
    KeeperTypes() {
        register_type<Keeper>("Keeper");
        Registry::global().finish();
    }
};
}  // namespace

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        // Built on the first SetUp only, and before the engine fixture, so the type is known by
        // the time a scene names Keeper.
        static KeeperTypes once;
        EngineTest::SetUp();
        // Without the reset, a keeper left by an earlier test could make the first one of this
        // test destroy itself.
        Keeper::instance = nullptr;
    }
};

TEST_F(SceneTest, FieldsReferencesAndPrefabOverrides) {
    // HallLamp lists a Recorder though its prefab brings one already. The entry changes that
    // component instead of adding a second, so label keeps the prefab's value while counter
    // becomes 7. The set block reaches the prefab's child Bulb by name and turns it off.
    auto errors = load_text(R"({"objects": [
        {"name": "Hall", "children": [
            {"prefab": "lamp", "name": "HallLamp", "transform": {"position": [1, 2, 3]},
             "components": [{"type": "Recorder", "counter": 7}],
             "set": {"Bulb": {"active": false}}}]},
        {"name": "Switch", "components": [{"type": "Recorder", "label": "switch", "speed": 0.5,
            "numbers": [1, 2, 3], "target": "/Hall/HallLamp", "anchor": "/Hall",
            "on_ping": [{"target": "/Hall/HallLamp/Bulb", "call": "SetActive", "arg": true},
                        {"target": "/Hall/HallLamp:Recorder", "call": "Add", "arg": 10}]}]}
    ]})");
    ASSERT_TRUE(errors.empty()) << errors[0];
    Object* lamp = engine->find("/Hall/HallLamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->tag, "Light");
    EXPECT_EQ(lamp->transform()->local_position(), (Vec3{1, 2, 3}));
    auto* lr = lamp->get_component<Recorder>();
    EXPECT_EQ(lr->label, "lamp") << "unchanged prefab field kept";
    EXPECT_EQ(lr->counter, 7) << "override applied";
    Object* bulb = engine->find("/Hall/HallLamp/Bulb");
    EXPECT_EQ(lr->target.get(), bulb) << "./ is relative to the prefab instance";
    EXPECT_FALSE(bulb->active_self());

    auto* sw = engine->find("/Switch")->get_component<Recorder>();
    EXPECT_FLOAT_EQ(sw->speed, 0.5f);
    EXPECT_EQ(sw->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sw->anchor.get(), engine->find("/Hall")->transform())
        << "an object path gives its component of the field's type";
    // Runs both on_ping entries in the scene: SetActive turns on the bulb that the override had
    // turned off, and Add brings the counter from 7 to 17.
    sw->ping();
    EXPECT_TRUE(bulb->active_self());
    EXPECT_EQ(lr->counter, 17);
}

TEST_F(SceneTest, ChildrenAddedToAPrefabInstanceMayBePrefabs) {
    // The outer instance keeps what its prefab brings and gains Inner as a further child. Both
    // lamps contain a Bulb, so a reference resolved from the wrong root would find the other one.
    ASSERT_TRUE(load_text(R"({"objects": [{"prefab": "lamp", "name": "Outer",
        "children": [{"prefab": "lamp", "name": "Inner"}]}]})")
                    .empty());
    Object* inner = engine->find("/Outer/Inner");
    ASSERT_TRUE(inner);
    EXPECT_TRUE(engine->find("/Outer/Inner/Bulb")) << "the added child's prefab is expanded";
    EXPECT_EQ(inner->get_component<Recorder>()->target.get(), engine->find("/Outer/Inner/Bulb"))
        << "./ inside the inner prefab starts at the inner instance";
}

TEST_F(SceneTest, InactiveObjectsWakeOnlyWhenActivated) {
    ASSERT_TRUE(load_text(R"({"objects": [{"name": "P", "active": false, "children": [
        {"name": "C", "components": [{"type": "Recorder", "label": "c"}]}]}]})")
                    .empty());
    // C is active itself, but its inactive parent holds back even Awake.
    EXPECT_TRUE(Recorder::journal().empty());
    engine->find("/P")->set_active(true);
    // No frame runs in between: set_active wakes the child before it returns, Awake first and then
    // OnEnable.
    EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

struct BadScene {
    const char* what;
    const char* json;
    const char* message;  // part of the error
    const char* where;    // the JSON path in it
};

class BadSceneTest : public SceneTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, NamesTheFileAndTheJsonPath) {
    LogCapture quiet;
    // Each case contains one mistake, and the first error must carry the file, the reason and the
    // path together.
    auto errors = load_text(GetParam().json);
    ASSERT_FALSE(errors.empty()) << GetParam().what;
    EXPECT_NE(errors[0].find("inline.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().where), std::string::npos) << errors[0];
}

// Where a field or operation is misspelt, the path ends at that very entry and not at its
// component. The malformed text breaks off before any path exists, so its row expects the root,
// with the file name in front to make the lone slash specific.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadSceneTest,
    ::testing::Values(
        BadScene{"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 "unknown component type \"Nope\"", "/objects/0/components/0/type"},
        BadScene{"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "sped": 1}]}]})",
                 "no field \"sped\"", "/objects/0/components/0/sped"},
        BadScene{"wrong field type",
                 R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": "x"}]}]})",
                 "expected an integer", "/objects/0/components/0/counter"},
        BadScene{"unknown operation", R"({"objects": [{"name": "A", "components": [{"type": "Recorder",
             "on_ping": [{"target": "/A:Recorder", "call": "Pong"}]}]}]})",
                 "no operation \"Pong\"", "/objects/0/components/0/on_ping/0/call"},
        BadScene{"bad reference",
                 R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": "/Nowhere"}]}]})",
                 "no object at \"/Nowhere\"", "/objects/0/components/0/target"},
        BadScene{"missing prefab", R"({"objects": [{"prefab": "ghost"}]})", "no prefab \"ghost\"", "/objects/0/prefab"},
        BadScene{"private state", R"({"objects": [{"name": "A", "components": [{"type": "Idle", "ticks": 3}]}]})",
                 "not settable", "/objects/0/components/0/ticks"},
        BadScene{"malformed JSON", R"({"objects": [ {"name": )", "malformed JSON", "inline.json: /"}));

TEST_F(SceneTest, BadEntriesAreSkippedAndTheRestLoads) {
    LogCapture quiet;
    auto errors = load_text(R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}, {"name": "B"}]})");
    // One error for the unknown component, and A is still created without it: the skipped entry is
    // the component, not the object that holds it.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(engine->find("/A"));
    EXPECT_TRUE(engine->find("/B"));
}

TEST_F(SceneTest, RefsFailAfterTheSceneIsReplacedWhilePersistentObjectsStay) {
    ASSERT_TRUE(engine->scenes().load_now("First").empty());
    // Taken while First is active, so the Ref has to notice that its object goes away with the
    // scene.
    Ref<Object> box(engine->find("/Box"));
    Ref<Keeper> keeper = Keeper::instance;
    ASSERT_TRUE(box && keeper);
    // Only requests the change; the frame after it carries the load out.
    engine->scenes().load_scene("Second");
    frames(1);
    EXPECT_EQ(engine->scenes().active_name(), "Second");
    EXPECT_FALSE(box);
    EXPECT_TRUE(keeper) << "the first keeper persists";
    EXPECT_EQ(Keeper::instance.get(), keeper.get()) << "the second scene's copy destroyed itself";
    // One more frame gives the second keeper's destroy time to finish before the survivors are
    // counted.
    frames(1);
    int keepers = 0;
    for (auto& o : engine->objects())
        if (o->get_component<Keeper>()) ++keepers;
    EXPECT_EQ(keepers, 1);
}

// On a worker (the desktop) or as a step of the next frame (the browser): the same outcome.
TEST_F(SceneTest, HeldBackgroundLoadActivatesOnlyWhenAllowed) {
    for (JobMode mode : {JobMode::Threads, JobMode::Steps}) {
        SCOPED_TRACE(mode == JobMode::Threads ? "threads" : "steps");
        set_job_mode(mode);
        // The previous round ended in Second, so each mode starts again from First.
        ASSERT_TRUE(engine->scenes().load_now("First").empty());
        auto load = engine->scenes().load_scene_async("Second");
        // Must be cleared before the next frame, or the load could go on to activate as soon as
        // its data is ready.
        load->allow_scene_activation = false;
        // The bound turns a load that never gets ready into a failed check at 0.9 rather than an
        // endless loop. In step mode the frames themselves move the load forward.
        for (int i = 0; i < 5000 && load->progress() < 0.9f; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the parse runs on a worker
        }
        EXPECT_FLOAT_EQ(load->progress(), 0.9f);
        // Ten more frames show that a held load waits for permission and does not activate after a
        // while.
        frames(10);
        EXPECT_EQ(engine->scenes().active_name(), "First");
        EXPECT_FALSE(load->is_done());
        // 0.9 means read and waiting; with the flag set, the next frame activates the scene and
        // progress goes to 1.
        load->allow_scene_activation = true;
        frames(1);
        EXPECT_TRUE(load->is_done());
        EXPECT_FLOAT_EQ(load->progress(), 1.0f);
        EXPECT_EQ(engine->scenes().active_name(), "Second");
    }
    // The job mode is set outside the engine object, so it is put back for the tests that follow.
    set_job_mode(JobMode::Threads);
}

TEST_F(SceneTest, ObjectsDestroyedBeforeALoadAreNotDestroyedTwice) {
    ASSERT_TRUE(engine->scenes().load_now("First").empty());
    Object* box = engine->find("/Box");
    engine->destroy(box);
    // The box can still be used after destroy because the removal is deferred. Queuing both the
    // object and its component leaves two pending removals for the load to overtake.
    engine->destroy(box->get_component<Recorder>());
    ASSERT_TRUE(engine->scenes().load_now("Second").empty());
    frames(1);  // the end of the frame must not touch the objects the load already removed
    EXPECT_EQ(engine->scenes().active_name(), "Second");
}

// A scene read ahead loads as if read then; a load of another scene reads that one instead.
TEST_F(SceneTest, AReadAheadIsUsedOnlyByALoadOfThatScene) {
    // First must load from its own data although Second has been read ahead.
    engine->scenes().read_ahead("Second");
    ASSERT_TRUE(engine->scenes().load_now("First").empty());
    EXPECT_EQ(engine->scenes().active_name(), "First");
    EXPECT_TRUE(engine->find("/Box"));
    engine->scenes().read_ahead("Second");
    ASSERT_TRUE(engine->scenes().load_now("Second").empty());
    EXPECT_EQ(engine->scenes().active_name(), "Second");
    EXPECT_FALSE(engine->find("/Box"));
    LogCapture log;
    // Reading ahead a scene that does not exist does no harm by itself; the error comes back from
    // the load and the active scene stays.
    engine->scenes().read_ahead("Missing");
    EXPECT_FALSE(engine->scenes().load_now("Missing").empty());
    EXPECT_EQ(engine->scenes().active_name(), "Second");
    EXPECT_TRUE(log.contains("Missing.json"));
}

TEST_F(SceneTest, UnreadableSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(engine->scenes().load_now("First").empty());
    LogCapture log;
    // load_scene reports nothing to its caller, so the log is where the failure shows once the
    // frame has tried the load.
    engine->scenes().load_scene("Missing");
    frames(1);
    EXPECT_EQ(engine->scenes().active_name(), "First");
    EXPECT_TRUE(log.contains("Missing.json"));
}

}  // namespace hd::test
