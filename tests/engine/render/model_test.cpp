// Models from .glb files: what the engine makes of a skinned figure and a static prop
// (tests/data/models/make_test_models.py writes them), and the errors of damaged ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/engine_fixture.h"

namespace hd::test {
namespace {

using json = nlohmann::json;
using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty list rather than an error, so callers check the size
// before they index into it.
Bytes file_bytes(const std::string& name) {
    std::ifstream in(std::string(HOMEDAY_TEST_DATA) + "/models/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copied byte by byte because p may be unaligned. The bytes are taken in the machine's own order,
// which matches the file's on a little-endian machine.
std::uint32_t u32(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// A .glb taken apart into its JSON and its binary chunk, and put together again.
struct Glb {
    json doc;
    Bytes bin;
    // Expects a whole, good file, as nothing is checked here. After the 12-byte header comes a
    // chunk's length, its type and its data, so the JSON's length is at 12 and its text at 20.
    // With a JSON of 1000 bytes the next chunk starts at 1020 and its data at 1028.
    explicit Glb(const Bytes& b) {
        const std::uint32_t n = u32(&b[12]);
        doc = json::parse(b.begin() + 20, b.begin() + 20 + n);
        const size_t at = 20 + n;
        bin.assign(b.begin() + std::ptrdiff_t(at + 8), b.begin() + std::ptrdiff_t(at + 8 + u32(&b[at])));
    }
    // Writes the parts back with lengths that fit them, so an edited file is wrong only where the
    // edit made it so, and the reader gets past the container to the fault under test.
    Bytes pack() const {
        std::string js = doc.dump();
        // Chunks must end on a multiple of four, and JSON may be padded with spaces: 1001 bytes
        // get 3, while 1000 get none thanks to the outer remainder. The binary chunk needs no such
        // step, since the edits change its bytes but not its size.
        js.append((4 - js.size() % 4) % 4, ' ');
        Bytes out(12);
        auto put = [&out](std::uint32_t v) {
            const auto* p = reinterpret_cast<const unsigned char*>(&v);
            out.insert(out.end(), p, p + 4);
        };
        put(std::uint32_t(js.size()));
        put(0x4E4F534A);
        out.insert(out.end(), js.begin(), js.end());
        put(std::uint32_t(bin.size()));
        put(0x004E4942);
        out.insert(out.end(), bin.begin(), bin.end());
        // The header goes in last, over the 12 bytes kept for it, because the total length is
        // known only now.
        std::memcpy(out.data(), "glTF", 4);
        const std::uint32_t version = 2, length = std::uint32_t(out.size());
        std::memcpy(&out[4], &version, 4);
        std::memcpy(&out[8], &length, 4);
        return out;
    }
    // The first byte of accessor `a`'s data in the binary chunk.
    unsigned char* data_of(int a) {
        // The accessor must name a buffer view. Both offsets may be left out of the file and then
        // count as 0; the place is their sum. The pointer leads into bin, so a write through it
        // ends up in the packed file.
        const json& acc = doc["accessors"][size_t(a)];
        const json& view = doc["bufferViews"][acc["bufferView"].get<size_t>()];
        return &bin[view.value("byteOffset", size_t(0)) + acc.value("byteOffset", size_t(0))];
    }
};

std::string error_of(const Bytes& b) {
    std::string why;
    auto m = read_model(b.data(), b.size(), "models/Bad.glb", &why);
    // A file that loads after all gives a text without the expected prefix, so the case fails and
    // says why.
    return m ? std::string("(it loaded)") : why;
}

TEST(ModelFile, DamagedFilesGiveAnErrorNamingTheFileAndThePlace) {
    const Bytes good = file_bytes("Test_Figure.glb");
    // Stops here if the file could not be read; the cases below index into these bytes.
    ASSERT_GT(good.size(), 100u);
    struct Case {
        const char* what;
        std::function<Bytes()> make;
        const char* expected;
    };
    // Turns an edit into a maker of damaged bytes. The edit is held by value because the returned
    // function outlives this call, and each run takes a fresh copy of the good file apart, so one
    // case's damage does not reach the next.
    auto edit = [&good](std::function<void(Glb&)> f) {
        return [&good, f] {
            Glb g(good);
            f(g);
            return g.pack();
        };
    };
    // Each expected text is a fragment of the message, often with the place in the JSON. That
    // place is where the reader meets the fault, which may not be where the edit was made: giving
    // node 2 the child 0 is reported at /nodes/0, the node reached for the second time.
    const Case cases[] = {
        {"truncated", [&] { return Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)); },
         "cut short: its header says"},
        {"a few bytes", [&] { return Bytes(good.begin(), good.begin() + 10); }, "too short for a glTF binary"},
        {"not a glb",
         [] {
             // Twenty bytes, enough to get past the length check that the ten-byte case fails, so
             // what is refused here is the content.
             return Bytes{'{', '}', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                          ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
         },
         "not a glTF binary"},
        {"binary version 1",
         [&] {
             // Byte 4 is the low byte of the container's version, which is separate from the glTF
             // version in the JSON that the next case changes.
             Bytes b = good;
             b[4] = 1;
             return b;
         },
         "glTF binary version 1, expected 2"},
        {"glTF 1.0", edit([](Glb& g) { g.doc["asset"]["version"] = "1.0"; }),
         "/asset/version: glTF version \"1.0\", expected 2.x"},
        {"no buffers", edit([](Glb& g) { g.doc.erase("buffers"); }), "buffer 0 does not exist"},
        {"a buffer outside the file", edit([](Glb& g) { g.doc["buffers"][0]["uri"] = "../../secret.bin"; }),
         "outside the file"},
        {"a view past its buffer", edit([](Glb& g) { g.doc["bufferViews"][0]["byteLength"] = 100000; }),
         "runs past the end of its buffer"},
        {"an accessor past its view", edit([](Glb& g) { g.doc["accessors"][0]["count"] = 1000; }),
         "/meshes/0/primitives/0/attributes/POSITION (accessor 0): 1000 elements run past the end"},
        {"an index out of range", edit([](Glb& g) {
             // The good indices are below 8, so any higher bytes are zero and writing the low byte
             // alone makes the first index 99, whatever the width of an index.
             const int a = g.doc["meshes"][0]["primitives"][0]["indices"];
             g.data_of(a)[0] = 99;
         }),
         "/meshes/0/primitives/0/indices: index 99 at 0 is out of range (8 vertices)"},
        {"a joint out of range", edit([](Glb& g) {
             // The first byte belongs to vertex 0's first joint. The skin has two joints, so 7 is
             // beyond them.
             const int a = g.doc["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"];
             g.data_of(a)[0] = 7;
         }),
         "JOINTS_0: vertex 0 names joint 7 of 2"},
        {"a skin without joints", edit([](Glb& g) { g.doc["skins"][0]["joints"] = json::array(); }),
         "/skins/0: a skin without joints"},
        {"a joint not in the scene", edit([](Glb& g) { g.doc["skins"][0]["joints"][1] = 40; }),
         "/skins/0/joints/1: node 40 is not in the scene"},
        {"two siblings of one name", edit([](Glb& g) { g.doc["nodes"][3]["name"] = "Hips"; }),
         "/nodes/3: a second node named \"Hips\" under the same parent"},
        {"a node its own ancestor", edit([](Glb& g) { g.doc["nodes"][2]["children"] = json::array({0}); }),
         "/nodes/0: the node appears twice"},
        {"a clip on a missing node", edit([](Glb& g) { g.doc["animations"][0]["channels"][0]["target"]["node"] = 9; }),
         "/animations/0/channels/0/target/node: node 9 is not in the scene"},
        {"keys that go back in time", edit([](Glb& g) {
             // The first key moves to 2 seconds, later than the key after it. The fault is found
             // on comparing that second key with it, hence key 1 in the message.
             const int a = g.doc["animations"][0]["samplers"][0]["input"];
             const float t = 2;
             std::memcpy(g.data_of(a), &t, 4);
         }),
         "/animations/0/samplers/0/input: times go back at key 1"},
        {"lines, not triangles", edit([](Glb& g) { g.doc["meshes"][0]["primitives"][0]["mode"] = 1; }),
         "/meshes/0/primitives/0/mode: only triangles are drawn"},
        {"no mesh", edit([](Glb& g) { g.doc["scenes"][0]["nodes"] = json::array(); }),
         "no triangles in the default scene"},
    };
    for (const Case& c : cases) {
        const std::string why = error_of(c.make());
        // Searching backwards from position 0 can match only at the very start, so the message
        // must open with the file's name.
        EXPECT_EQ(why.rfind("models/Bad.glb: ", 0), 0u) << c.what << ": " << why;
        EXPECT_NE(why.find(c.expected), std::string::npos) << c.what << ": " << why;
    }
}

// Places a vertex as the renderer's joints would: each of its four joints moves the point, and the
// results are summed by weight. The matrices lie one after another, 16 floats each in column order
// with the translation at 12 to 14, so joint 1 starts at float 16. Weights should add up to 1, or
// the point is drawn towards the origin or away from it.
Vec3 skinned(const std::vector<float>& joints, const SkinWeights& w, Vec3 p) {
    Vec3 out{};
    for (size_t k = 0; k < 4; ++k) {
        const float* m = &joints[16 * w.joints[k]];
        out += Vec3{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                    m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]} *
               w.weights[k];
    }
    return out;
}

void expect_near(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

using ModelTest = EngineTest;

// The figure's arm is authored on its left, +X in glTF: in the engine its left is -X. Its front
// (+Z) stays its front, its faces keep facing out, its colours come out in the engine's terms.
TEST_F(ModelTest, ASkinnedFigureIsMirroredIntoTheEngineAndPlaysItsClipsOnItsJoints) {
    auto errors = load_text(R"({ "objects": [
        { "name": "Figure", "transform": { "position": [5, 0, 0] }, "components": [
            { "type": "SkinnedMeshRenderer", "model": "Test_Figure" },
            { "type": "Animation", "model": "Test_Figure", "clip": "wave" } ],
          "children": [ { "name": "Armature", "children": [ { "name": "Hips", "children": [
            { "name": "Arm", "children": [ { "name": "Cup", "transform": { "position": [0.1, 0, 0] } } ] } ] } ] } ] } ] })");
    // The message is built only on failure, so errors[0] is not touched when the list is empty.
    ASSERT_TRUE(errors.empty()) << errors[0];
    Object* fig = engine->find("/Figure");
    auto* r = fig->get_component<SkinnedMeshRenderer>();
    const Model* m = r->model();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->skinned);
    const Mesh& mesh = r->drawn_mesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.skin.size(), 8u);
    expect_near(mesh.vertices[0].position, {0.2f, 0.2f, 0}, "mirrored");
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                     &c = mesh.vertices[mesh.indices[t + 2]];
        // Mirroring one axis turns a triangle's winding round, so the corner order has to be
        // swapped as well. The cross product shows the winding, and its sign against the stored
        // normal tells whether the two still agree.
        EXPECT_GT(dot(cross(b.position - a.position, c.position - a.position), a.normal), 0) << "triangle " << t / 3;
        EXPECT_NEAR(a.normal.z, 1, 1e-5);
    }
    // Linear red 1 times a base colour of linear 0.5: sRGB 188.
    EXPECT_EQ(mesh.vertices[0].color, (std::array<std::uint8_t, 4>{188, 0, 0, 255}));
    // The addresses are compared: with no material named in the scene, the renderer draws with the
    // model's own and not with a copy.
    EXPECT_EQ(r->drawn_material(), &m->material);

    // The nodes became children, named as in the file, at their rest places; the scene's own
    // chain to the hand holding a cup is the model's, not a copy beside it.
    Object* arm = engine->find("/Figure/Armature/Hips/Arm");
    ASSERT_NE(arm, nullptr);
    expect_near(arm->transform()->local_position(), {-0.3f, 0.5f, 0}, "the arm's rest");
    EXPECT_EQ(fig->transform()->children().size(), 1u);
    ASSERT_NE(engine->find("/Figure/Armature/Hips/Arm/Cup"), nullptr);
    // The scene text lists no Body, so this child can only have come from the model.
    EXPECT_NE(engine->find("/Figure/Armature/Body"), nullptr);

    // "wave" turns the arm up over a second; the arm's tip follows its joint.
    auto* player = fig->get_component<Animation>();
    EXPECT_TRUE(player->is_playing("wave"));
    EXPECT_TRUE(player->get_clip("wave")->loop);
    EXPECT_TRUE(player->get_clip("idle")->loop);
    std::vector<float> joints;
    ASSERT_TRUE(r->joint_matrices(joints));
    // Two joints of 16 floats each.
    ASSERT_EQ(joints.size(), 32u);
    const size_t tip = 6;  // (0.7, 1.1) in the file
    // The figure stands at x = 5, yet the tip is expected at -0.7, so the matrices are relative to
    // the figure and not to the world.
    expect_near(skinned(joints, mesh.skin[tip], mesh.vertices[tip].position), {-0.7f, 1.1f, 0}, "at rest");
    frames(59);
    // The clip loops, so a full second could wrap to its start. The last step is a microsecond
    // short, which leaves the arm a hair from its final turn and within the tolerances below.
    engine->frame(1.0 / 60 - 1e-6);
    joints.clear();
    r->joint_matrices(joints);
    EXPECT_NEAR(arm->transform()->local_rotation().euler_angles().z, 270, 0.01);
    // The arm's joint is at (-0.3, 1.0), its own rest added to the hips' 0.5. The tip lies (-0.4,
    // 0.1) from it; a turn of 270 degrees about Z makes that (0.1, 0.4), and so the tip comes to
    // (-0.2, 1.4).
    expect_near(skinned(joints, mesh.skin[tip], mesh.vertices[tip].position), {-0.2f, 1.4f, 0}, "waving");

    // A stepped clip holds each key until the next.
    player->play("idle");
    // 15 frames are 0.25 s, by which time the blend from the wave is over. Interpolated keys would
    // already have lifted the hips by now; a stepped clip still shows the first.
    frames(15);
    expect_near(engine->find("/Figure/Armature/Hips")->transform()->local_position(), {0, 0.5f, 0}, "first key");
    // 36 frames in all, 0.6 s into the clip, which is past its second key.
    frames(21);
    expect_near(engine->find("/Figure/Armature/Hips")->transform()->local_position(), {0, 0.55f, 0}, "second key");
}

// A figure's next move takes over from where it stands over the player's blend, so its limbs do
// not snap; with no blend (and on a player without a model: a camera, a door) it cuts.
TEST_F(ModelTest, AFiguresNextMoveTakesOverFromWhereItStands) {
    auto errors = load_text(R"({ "objects": [
        { "name": "Smooth", "components": [
            { "type": "SkinnedMeshRenderer", "model": "Test_Figure" },
            { "type": "Animation", "model": "Test_Figure", "clip": "wave" } ] },
        { "name": "Sharp", "components": [
            { "type": "SkinnedMeshRenderer", "model": "Test_Figure" },
            { "type": "Animation", "model": "Test_Figure", "clip": "wave", "blend": 0 } ] } ] })");
    ASSERT_TRUE(errors.empty()) << errors[0];
    frames(45);  // three quarters up: "wave" turns the arm 90 degrees over its second
    auto turn = [&](const char* who) {
        return engine->find(std::string("/") + who + "/Armature/Hips/Arm")->transform()->local_rotation();
    };
    // 1 where two turns are one
    auto same = [](Quat a, Quat b) { return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w); };
    // Read before play() is called, since this pose of about 67.5 degrees is where the blend has
    // to start.
    const Quat up = turn("Smooth");
    for (const char* who : {"Smooth", "Sharp"})
        engine->find(std::string("/") + who)->get_component<Animation>()->play("wave");
    // Playing the clip that is already under way starts it again from 0, so after 0.1 s the clip
    // alone has turned the arm 9 degrees. The minus in the check comes from the mirroring.
    frames(6);                        // 0.1 s into the wave again, 40% of the blend
    const Quat clip = turn("Sharp");  // where the clip alone has it
    EXPECT_NEAR(same(clip, Quat::euler({0, 0, -9})), 1, 1e-4) << "no blend: the clip's own pose at once";
    // The blend eases in and out instead of running evenly: 0.4 of its time gives 0.16 * 2.2 =
    // 0.352 of the way. From 67.5 degrees towards 9 that is about 46.9. The check's tolerance of
    // 1e-4 on the dot product allows roughly 1.6 degrees.
    const float w = 0.4f * 0.4f * (3 - 2 * 0.4f);
    EXPECT_NEAR(same(turn("Smooth"), Quat::slerp(up, clip, w)), 1, 1e-4) << "on its way from the pose before";
    // 15 frames since play(), 0.25 s, which is the whole blend if 0.1 s is 40% of it.
    frames(9);  // past the blend
    EXPECT_NEAR(same(turn("Smooth"), turn("Sharp")), 1, 1e-5) << "the clip's own pose once taken over";
}

// A cutscene's clip plays a figure's own move and calls the game at its times; on a cutscene's
// root, it moves the figure it names among the others it moves itself.
TEST_F(ModelTest, ACutsceneRootPlaysAFiguresMoveOnThatFigure) {
    auto errors = load_text(R"({ "objects": [
        { "name": "Ending", "components": [
            { "type": "Animation", "clips": [
                { "name": "Bye", "model": "Test_Figure", "from": "wave", "at": "Family/Kid", "loop": false,
                  "tracks": [ { "path": "Family", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 0, 2]]] } ] } ] } ],
          "children": [ { "name": "Family", "children": [
            { "name": "Kid", "components": [ { "type": "SkinnedMeshRenderer", "model": "Test_Figure" } ] } ] } ] } ] })");
    ASSERT_TRUE(errors.empty()) << errors[0];
    // A full second may be run here, unlike with the looping wave: this clip has loop off and
    // holds its last pose.
    frames(60);
    // The two checks cover the two sources of one clip: the arm's turn comes from the model's
    // wave, placed under the path in "at", and Family's move from the clip's own track, whose path
    // starts at the root.
    EXPECT_NEAR(engine->find("/Ending/Family/Kid/Armature/Hips/Arm")->transform()->local_rotation().euler_angles().z,
                270, 0.01);
    EXPECT_NEAR(engine->find("/Ending/Family")->transform()->local_position().z, 2, 1e-4);
}

// A cutscene's clip plays the figure's own move and calls the game at its times.
TEST_F(ModelTest, AClipFromAModelKeepsItsMovesAndAddsItsEvents) {
    auto errors = load_text(R"({ "objects": [
        { "name": "Figure", "components": [
            { "type": "Recorder", "label": "fig" },
            { "type": "SkinnedMeshRenderer", "model": "Test_Figure" },
            { "type": "Animation", "model": "Test_Figure", "clips": [
                { "name": "Hello", "model": "Test_Figure", "from": "wave", "loop": false,
                  "events": [ { "time": 0.5, "call": "Ping" } ] },
                { "name": "Nope", "model": "Test_Figure", "from": "dance" },
                { "name": "Half", "from": "wave" } ] } ] } ] })");
    // Nope asks for a clip the model does not have, and Half gives "from" without a model. Both
    // are reported by their place in the list, and the good clip before them still plays.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("/clips/1/from: model \"Test_Figure\" has no clip \"dance\" (wave, idle)"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("/clips/2: a clip from a model names both"), std::string::npos) << errors[1];
    auto* player = engine->find("/Figure")->get_component<Animation>();
    EXPECT_TRUE(player->is_playing("Hello"));
    // 40 frames are about 0.67 s, past the event at 0.5 s. The count must be exactly one, so an
    // event fired again on later frames would fail too.
    frames(40);
    EXPECT_EQ(std::count(Recorder::journal().begin(), Recorder::journal().end(), "fig:Ping"), 1);
    // 80 frames, about 1.33 s, are past the end. The model's wave loops, so stopping here shows
    // that the clip's own setting wins, and the arm stays where the wave left it.
    frames(40);
    EXPECT_FALSE(player->is_playing()) << "its own loop: false";
    EXPECT_NEAR(engine->find("/Figure/Armature/Hips/Arm")->transform()->local_rotation().euler_angles().z, 270, 0.01);
}

TEST_F(ModelTest, AStaticPropIsOneMeshWithItsNodesPlacedAndItsTexture) {
    auto errors = load_text(R"({ "objects": [
        { "name": "Prop", "components": [ { "type": "MeshRenderer", "model": "Test_Prop" } ] },
        { "name": "Tinted", "components": [ { "type": "MeshRenderer", "model": "Test_Prop", "material": "Painted" } ] },
        { "name": "Sneaky", "components": [ { "type": "MeshRenderer", "model": "../models/Test_Prop" } ] },
        { "name": "Foldered", "components": [ { "type": "MeshRenderer", "model": "props/Test_Prop" } ] },
        { "name": "Missing", "components": [ { "type": "MeshRenderer", "model": "Nothing_Here" } ] } ] })");
    // Three of the five objects name a model that cannot be used. Their errors come in scene
    // order, and the other two objects are still made and checked below.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("/objects/2/components/0/model: \"../models/Test_Prop\" is not an asset name"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("/objects/3/components/0/model: \"props/Test_Prop\" is not a model name"),
              std::string::npos)
        << errors[1];
    EXPECT_NE(errors[2].find("models/Nothing_Here.glb: no such model file"), std::string::npos) << errors[2];

    auto* r = engine->find("/Prop")->get_component<MeshRenderer>();
    const Mesh& mesh = r->drawn_mesh();
    ASSERT_EQ(mesh.vertices.size(), 6u);
    ASSERT_EQ(mesh.indices.size(), 6u);
    EXPECT_TRUE(mesh.skin.empty());
    // Top: scaled 2 and raised 1 under Base; (1, 0, 0) lands at (2, 1, 0), mirrored.
    expect_near(mesh.vertices[4].position, {-2, 1, 0}, "the child node's vertex");
    // glTF counts v from the top, so the 0 here was a 1 in the file.
    EXPECT_NEAR(mesh.vertices[0].uv.y, 0, 1e-6) << "v counts from the bottom in the engine";
    const Material* mat = r->drawn_material();
    ASSERT_NE(mat, nullptr);
    ASSERT_NE(mat->main_texture, nullptr);
    EXPECT_EQ(mat->main_texture->width, 2);
    EXPECT_EQ(mat->main_texture->get_pixel(0, 0), (Color{1, 0, 0, 1}));

    // A material named in the scene wins; a renderer's own copy starts from what it drew.
    auto* tinted = engine->find("/Tinted")->get_component<MeshRenderer>();
    EXPECT_EQ(tinted->drawn_material()->name, "Painted");
    // Comparing addresses shows that naming another material does not give the renderer a mesh of
    // its own.
    EXPECT_EQ(&tinted->drawn_mesh(), &mesh) << "one model, one mesh: instanced together";
    // Asking for material() gives this renderer its own copy, while mat still points at the one
    // drawn before. The copy must share that one's texture, or a tint would lose the picture.
    r->material()->color = {0, 1, 0, 1};
    EXPECT_EQ(r->drawn_material()->main_texture, mat->main_texture);
}

}  // namespace
}  // namespace hd::test
