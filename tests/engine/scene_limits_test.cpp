// Scene files written to hurt: numbers out of range, odd names, prefabs that hold themselves or
// multiply, nesting past any sane depth. Each is the loader's error naming the file and JSON path.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "support/engine_fixture.h"

namespace hd::test {

namespace {

// Wraps innermost in the given number of objects, each the only child of the one before. Two
// levels around {} give {"name": "N", "children": [{"name": "N", "children": [{}]}]}. The brackets
// are added in two loops, so building a very deep text needs no recursion here.
std::string nested_children(int levels, const std::string& innermost) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"name": "N", "children": [)";
    s += innermost;
    for (int i = 0; i < levels; ++i) s += "]}";
    return s;
}

// Writes one file of a chain in which each prefab holds ten of the next. With levels at 6, fan0
// asks for ten fan1, and so on down to a million fan6 leaves, so seven small files expand far past
// the object cap.
std::string fan_out(int level, int levels) {
    if (level == levels) return R"({"name": "Leaf"})";
    std::string kids;
    for (int i = 0; i < 10; ++i)
        kids += std::string(i ? ", " : "") + R"({"prefab": "fan)" + std::to_string(level + 1) + "\"}";
    return R"({"name": "Fan", "children": [)" + kids + "]}";
}

}  // namespace

class SceneLimitsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefabs = temp_dir("prefabs");
        // The first child has a number where a name belongs and the second is sound, so a test can
        // tell whether one bad child spoils its neighbour.
        prefab("box", R"({"name": "Box", "children": [{"name": 5}, {"name": "Lid"}]})");
        // Three references to itself rather than one: an expansion that missed the cycle would
        // triple at every level, not just go deeper.
        prefab("loop", R"({"name": "Loop", "children": [{"prefab": "loop"}, {"prefab": "loop"}, {"prefab": "loop"}]})");
        prefab("chair", R"({"name": "Chair", "children": [{"prefab": "kitchen"}]})");
        prefab(
            "kitchen",
            R"({"name": "Kitchen", "children": [{"prefab": "chair"}, {"prefab": "chair"}, {"prefab": "chair"}, {"prefab": "chair"}]})");
        // A hundred levels are within the limit alone. Put under the 200 levels of the scene below
        // they make about 300, past 256, so depth has to be counted across the prefab boundary.
        prefab("deep", nested_children(100, R"({"name": "Bottom"})"));
        // 1e400 is beyond a double, whose largest value is about 1.8e308, so the number already
        // fails while the JSON is read.
        prefab("huge", R"({"name": "Huge", "transform": {"position": [1e400, 0, 0]}})");
        for (int level = 0; level <= 6; ++level) prefab("fan" + std::to_string(level), fan_out(level, 6));
        // 5 << 20 is 5242880 characters of tag, which alone exceeds the 4194304 bytes a prefab
        // file may have.
        prefab("big", R"({"name": "Big", "tag": ")" + std::string(5 << 20, 'x') + "\"}");
    }
    void TearDown() override {
        std::filesystem::remove_all(prefabs);
        EngineTest::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before a test reads it.
    void prefab(const std::string& name, const std::string& text) { std::ofstream(prefabs / (name + ".json")) << text; }
    // Runs both stages of a load and joins their errors, those of the parse first. A caller that
    // looks at errors[0] therefore sees a parse error whenever there was one.
    std::vector<std::string> load(const std::string& text) {
        SceneFile f = parse_scene_text(text, "hostile.json", prefabs);
        auto errors = f.errors;
        // An unreadable file has nothing to build, so its parse errors are the whole result.
        if (f.unreadable) return errors;
        auto more = instantiate_scene(*engine, f, engine->scenes().active());
        errors.insert(errors.end(), more.begin(), more.end());
        return errors;
    }
    std::filesystem::path prefabs;
};

TEST_F(SceneLimitsTest, HostileFilesAreClearErrorsNamingFileAndPath) {
    struct Case {
        const char* what;
        std::string json;
        const char* file;     // the file the first error names
        const char* where;    // its JSON path
        const char* message;  // part of it
    };
    // The file column says where the fault is found, which need not be the scene: the fan case
    // starts at fan0 and hits the cap in fan6.json. A fault inside a prefab usually has a path
    // that starts at the prefab's own root. 1e400 and 1e39 fail differently: the first overflows a
    // double, the second fits a double but not a float, whose limit is about 3.4e38.
    const Case cases[] = {
        {"a number past double range", R"({"objects": [{"name": "A", "transform": {"position": [1e400, 0, 0]}}]})",
         "hostile.json", "/objects/0/transform/position/0", "number overflow"},
        {"the same inside a prefab", R"({"objects": [{"name": "A"}, {"prefab": "huge"}]})", "huge.json",
         "/transform/position/0", "number overflow"},
        {"a prefab child named by a number, under set",
         R"({"objects": [{"prefab": "box", "set": {"Lid": {"tag": "Top"}}}]})", "box.json",
         "/objects/0/children/0/name", "expected a string"},
        {"a prefab that holds itself three times", R"({"objects": [{"prefab": "loop"}]})", "loop.json",
         "/children/0/prefab", "loop.json → loop.json"},
        {"a chair that holds the kitchen of four chairs", R"({"objects": [{"prefab": "kitchen"}]})", "chair.json",
         "/children/0/prefab", "kitchen.json → chair.json → kitchen.json"},
        {"prefabs that multiply past the cap", R"({"objects": [{"prefab": "fan0"}]})", "fan6.json", "/",
         "more than 200000 objects"},
        {"children nested 8,000 deep", "{\"objects\": [" + nested_children(8000, "{}") + "]}", "hostile.json",
         "/objects/0/children/0", "nested deeper than"},
        {"children nested past the limit through a prefab",
         "{\"objects\": [" + nested_children(200, R"({"prefab": "deep"})") + "]}", "deep.json", "/children/0",
         "deeper than 256 levels of children"},
        {"a number past a float's range", R"({"objects": [{"name": "A", "transform": {"position": [1e39, 0, 0]}}]})",
         "hostile.json", "/objects/0/transform/position/0", "the number 1e+39 is out of range"},
        {"a mass past a float's range",
         R"({"objects": [{"name": "A", "components": [{"type": "Rigidbody", "mass": -1e39}]}]})", "hostile.json",
         "/objects/0/components/0/mass", "out of range"},
        {"a prefab file past the size cap", R"({"objects": [{"prefab": "big"}]})", "big.json", "/",
         "bytes, more than the 4194304 a scene or prefab file may have"},
        {"a material name that climbs out of the data",
         R"({"objects": [{"name": "A", "components": [{"type": "MeshRenderer", "material": "../../../etc/passwd"}]}]})",
         "hostile.json", "/objects/0/components/0/material", "\"../../../etc/passwd\" is not an asset name"},
        {"a mesh name cut short by a NUL",
         R"({"objects": [{"name": "A", "components": [{"type": "MeshRenderer", "mesh": "cube\u0000"}]}]})",
         "hostile.json", "/objects/0/components/0/mesh", "\"cube\\u0000\" is not an asset name"},
        {"an audio clip named by a path",
         R"({"objects": [{"name": "A", "components": [{"type": "AudioSource", "clip": "/etc/passwd"}]}]})",
         "hostile.json", "/objects/0/components/0/clip", "is not an asset name"},
        {"a prefab named through a NUL", R"({"objects": [{"prefab": "box\u0000"}]})", "hostile.json",
         "/objects/0/prefab", "bad prefab name"},
        {"arrays nested a million deep", "{\"objects\": " + std::string(1000000, '[') + std::string(1000000, ']') + "}",
         "hostile.json", "/objects/0/0/0", "nested deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture quiet;
        auto errors = load(c.json);
        ASSERT_FALSE(errors.empty());
        // Only the first error is compared; a hostile file may cause more after it.
        const std::string& e = errors[0];
        EXPECT_NE(e.find(c.file), std::string::npos) << e;
        // The leading ": " pins the start of the path, so "/children/0" cannot be matched by the
        // tail of "/objects/0/children/0". The end stays open, so a longer path with this
        // beginning passes too.
        EXPECT_NE(e.find(std::string(": ") + c.where), std::string::npos) << e;
        EXPECT_NE(e.find(c.message), std::string::npos) << e;
    }
}

// A million objects are past the object cap; the file's size says so before a byte is parsed.
TEST_F(SceneLimitsTest, AMillionObjectSceneIsRefusedByItsSizeBeforeItsParse) {
    auto file = prefabs / "Million.json";
    {
        // The inner block closes the stream, so the size on disk is final when the loader looks at
        // it.
        std::ofstream out(file);
        out << "{\"objects\": [";
        // Each entry takes 13 characters plus a two-character separator, so the file comes to
        // about 15 million bytes, well past the 4194304 allowed.
        for (int i = 0; i < 1000000; ++i) out << (i ? ", " : "") << "{\"name\": \"o\"}";
        out << "]}";
    }
    SceneFile f = parse_scene_file(file, prefabs);
    EXPECT_TRUE(f.unreadable);
    ASSERT_EQ(f.errors.size(), 1u);
    // The path is the bare root because no JSON has been read that could give a deeper one.
    EXPECT_NE(f.errors[0].find(file.string() + ": /: cannot read the scene file: the file is"), std::string::npos)
        << f.errors[0];
}

TEST_F(SceneLimitsTest, SetStillReachesNamedChildrenBesideABadlyNamedOne) {
    LogCapture quiet;
    // The returned errors are dropped here because the numeric child name is bound to cause one;
    // what counts is that the tag set on Lid still arrives.
    load(R"({"objects": [{"prefab": "box", "set": {"Lid": {"tag": "Top"}}}]})");
    Object* lid = engine->find("/Box/Lid");
    ASSERT_TRUE(lid);
    EXPECT_EQ(lid->tag, "Top");
}

TEST_F(SceneLimitsTest, SceneNamesAreNamesNotPaths) {
    LogCapture quiet;
    for (const char* name : {"../../x", "/etc/passwd", "prefabs/lamp", ".hidden", ""}) {
        SCOPED_TRACE(name);
        auto errors = engine->scenes().load_now(name);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("is not a scene name"), std::string::npos) << errors[0];
    }
    // A proper name must still load after the refusals, so a rejected name leaves the scene
    // manager usable.
    engine->scenes().load_now("First");
    EXPECT_EQ(engine->scenes().active_name(), "First");
}

}  // namespace hd::test
