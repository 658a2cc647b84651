/*
 * Checks how animation clips are read, both inline in a scene and from files of their own. Inline
 * clips go through the scene loader, which collects errors and keeps whatever is still usable.
 * Clip files go through the asset library, which returns the clip, or null with a reason. The file
 * tests write their JSON into a temporary folder first, then register the clip loaders on a
 * library rooted there.
 */
#include <fstream>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/object.h"
#include "support/engine_fixture.h"

namespace hd::test {

using ClipReaderTest = EngineTest;

// Each bad entry is reported with its JSON path and skipped; the rest of the clip stays.
TEST_F(ClipReaderTest, BadEntriesAreReportedAndSkipped) {
    // entry is one or more members of a clip object, without outer braces; error is a part of the
    // message it should give.
    struct Case {
        const char* entry;
        const char* error;
    };
    // Each entry is wrong in just one way, so that one error is expected. The event at 2 s, for
    // instance, is valid by itself and only clashes with the length of 0.5.
    const Case cases[] = {
        {R"("tracks": [ { "property": "colour", "keys": [[0, 1]] } ])",
         "/tracks/0/property: unknown property \"colour\""},
        {R"("tracks": [ { "property": "Nothing.speed", "keys": [[0, 1]] } ])", "unknown component type \"Nothing\""},
        {R"("tracks": [ { "property": "Recorder.sped", "keys": [[0, 1]] } ])",
         "Recorder has no settable field \"sped\""},
        {R"("tracks": [ { "property": "position", "keys": [[1, [0,0,0]], [0.5, [1,1,1]]] } ])",
         "/tracks/0/keys/1: keys out of order"},
        {R"("tracks": [ { "property": "active", "keys": [[0, "yes"]] } ])", "/tracks/0/keys/0/1: expected a boolean"},
        {R"("tracks": [ { "property": "position", "keys": [] } ])", "expected a list of [time, value] keys"},
        {R"("events": [ { "time": -1, "call": "Ping" } ])", "/events/0/time: an event needs a time of 0 or more"},
        {R"("events": [ { "time": 0, "call": "Ping", "arg": [1] } ])",
         "an event's argument is a boolean, integer, number or string"},
        {R"("length": 0.5, "events": [ { "time": 2, "call": "Ping" } ])", "run to 2 s, past its length 0.5"},
        {R"("loop": true)", "a looping clip needs a length above 0"},
        {R"("speed": 2)", "unknown clip entry \"speed\""},
    };
    for (const Case& c : cases) {
        // The entry follows the clip's name and a comma, so it must not begin with a comma of its
        // own.
        const std::string text = R"({ "objects": [ { "name": "P", "components": [ { "type": "Animation", "clips": [
            { "name": "Bad", )" + std::string(c.entry) +
                                 R"( } ] } ] } ] })";
        auto errors = load_text(text);
        // Exactly one error: a skipped entry must not set off complaints about what it leaves
        // behind.
        ASSERT_EQ(errors.size(), 1u) << c.entry;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        // The place in the scene is checked apart from the message, so the cases needn't repeat
        // this prefix.
        EXPECT_NE(errors[0].find("/objects/0/components/0/clips/0"), std::string::npos) << errors[0];
    }
}

// The unknown property costs only its own track. The clip is still there, with the one good track,
// and takes its length of 1 s from that track's last key.
TEST_F(ClipReaderTest, AGoodTrackSurvivesABadNeighbour) {
    auto errors = load_text(R"({ "objects": [ { "name": "P", "components": [ { "type": "Animation", "clips": [
        { "name": "Half", "tracks": [ { "property": "spin", "keys": [[0, 1]] },
                                      { "property": "position", "keys": [[0, [0,0,0]], [1, [0,2,0]]] } ] } ] } ] } ] })");
    EXPECT_EQ(errors.size(), 1u);
    auto* a = engine->find("/P")->get_component<Animation>();
    ASSERT_TRUE(a->get_clip("Half"));
    EXPECT_EQ(a->get_clip("Half")->tracks.size(), 1u);
    EXPECT_FLOAT_EQ(a->get_clip("Half")->length, 1);
}

class ClipFileTest : public ::testing::Test {
protected:
    // Each test gets a folder tree of its own. Clips belong in its "anim" subfolder, while the
    // library is given the root above it.
    void SetUp() override {
        root = temp_dir("anim");
        std::filesystem::create_directories(root / "anim");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the library opens it.
        std::ofstream(root / "anim" / (name + ".json")) << text;
    }
    std::filesystem::path root;
};

TEST_F(ClipFileTest, ClipsLoadByNameFromTheAnimFolder) {
    write(
        "Door_Open",
        R"({ "loop": true, "tracks": [ { "path": "Door", "property": "rotation", "keys": [[0, [0,0,0]], [0.8, [0,90,0]]] } ],
                           "events": [ { "time": 0.8, "call": "Door_Sound" } ] })");
    write("Broken", R"({ "tracks": [ )");
    write("Listy", R"([1, 2])");
    AssetLibrary lib(root);
    // The library learns to read clips here, so this has to come before the first get.
    add_animation_loaders(lib);

    AnimationClip* c = lib.get<AnimationClip>("Door_Open");
    ASSERT_TRUE(c);
    // The JSON has no name, so the clip takes that of its file, without the extension.
    EXPECT_EQ(c->name, "Door_Open");
    EXPECT_TRUE(c->loop);
    // With no length given, the last key's time, 0.8, becomes the length. The event at 0.8
    // therefore still lies within the clip.
    EXPECT_FLOAT_EQ(c->length, 0.8f);
    EXPECT_EQ(c->events.at(0).op, "Door_Sound");
    EXPECT_EQ(lib.get<AnimationClip>("Door_Open"), c) << "read once";

    struct Case {
        const char* name;
        const char* why;
    };
    // Three ways to fail, one after the other: there is no file, its text doesn't parse, or it
    // parses into something other than an object. Each returns null and names the file in why.
    for (const Case& k :
         {Case{"Missing", "anim/Missing.json is missing"}, Case{"Broken", "anim/Broken.json: not valid JSON"},
          Case{"Listy", "anim/Listy.json: expected a clip"}}) {
        std::string why;
        EXPECT_FALSE(lib.get<AnimationClip>(k.name, &why));
        EXPECT_NE(why.find(k.why), std::string::npos) << why;
    }
}

}  // namespace hd::test
