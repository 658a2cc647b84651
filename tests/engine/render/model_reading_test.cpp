// A scene's models are read alongside the scene on a job (a worker, or a step in the browser):
// the objects draw the same meshes, levels and pictures as models the library reads itself
// while making them, and bad names or files are reported as before.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/jobs.h"
#include "engine/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/model_reading.h"
#include "support/engine_fixture.h"

namespace hd::test {
namespace {

// Byte for byte; an empty list has no data to compare (memcmp may not be handed null).
template <class T>
bool same_bytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

void expect_same_mesh(const Mesh& a, const Mesh& b) {
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    EXPECT_TRUE(same_bytes(a.vertices, b.vertices));
    EXPECT_EQ(a.indices, b.indices);
    ASSERT_EQ(a.skin.size(), b.skin.size());
    EXPECT_TRUE(same_bytes(a.skin, b.skin));
}

void expect_same_model(const Model& a, const Model& b) {
    expect_same_mesh(a.mesh, b.mesh);
    ASSERT_EQ(a.levels.size(), b.levels.size());
    for (size_t i = 0; i < a.levels.size(); ++i) {
        expect_same_mesh(*a.levels[i].mesh, *b.levels[i].mesh);
        EXPECT_EQ(a.levels[i].error, b.levels[i].error);
    }
    ASSERT_EQ(bool(a.texture), bool(b.texture));
    if (a.texture) { EXPECT_EQ(a.texture->pixels, b.texture->pixels); }
    EXPECT_EQ(a.nodes.size(), b.nodes.size());
    EXPECT_EQ(a.clips.size(), b.clips.size());
}

class ModelReadingTest : public EngineTest {
protected:
    void TearDown() override {
        set_job_mode(JobMode::Threads);
        EngineTest::TearDown();
    }
    const Model* drawn_by(const char* path) {
        Object* o = engine->find(path);
        auto* r = o ? o->get_component<MeshRenderer>() : nullptr;
        return r ? r->model() : nullptr;
    }
};

TEST_F(ModelReadingTest, TheModelsAScenesComponentsNameOnceEachInOrder) {
    auto f = parse_scene_file(std::filesystem::path(HOMEDAY_TEST_DATA) / "scenes" / "ModelsNamed.json",
                              std::filesystem::path(HOMEDAY_TEST_DATA) / "scenes" / "prefabs");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(models_named(f.objects),
              (std::vector<std::string>{"Test_Prop", "Test_Figure", "No_Such_Model", "../Test_Prop"}));
    auto models = read_models(HOMEDAY_TEST_DATA, models_named(f.objects));
    ASSERT_EQ(models.size(), 2u) << "the missing file and the name with a folder are left to the library";
    EXPECT_EQ(models[0]->name, "Test_Prop");
    EXPECT_EQ(models[1]->name, "Test_Figure");
}

// Against the models the library reads itself as the objects are made (the scene made from its
// parsed file alone, as before).
TEST_F(ModelReadingTest, ModelsReadOnAJobAreTheOnesTheObjectsDrawAndMatchOnesReadInline) {
    std::vector<std::string> inline_errors;
    std::unique_ptr<Model> prop, figure;
    {
        LogCapture log;
        auto f = parse_scene_file(std::filesystem::path(HOMEDAY_TEST_DATA) / "scenes" / "ModelsNamed.json",
                                  std::filesystem::path(HOMEDAY_TEST_DATA) / "scenes" / "prefabs");
        inline_errors = instantiate_scene(*engine, f, engine->scenes().active());
        std::string why;
        prop = load_model_file(std::filesystem::path(HOMEDAY_TEST_DATA) / "models" / "Test_Prop.glb", "", &why);
        figure = load_model_file(std::filesystem::path(HOMEDAY_TEST_DATA) / "models" / "Test_Figure.glb", "", &why);
        ASSERT_TRUE(prop && figure) << why;
        ASSERT_TRUE(drawn_by("/Prop"));
        expect_same_model(*drawn_by("/Prop"), *prop);
    }
    ASSERT_EQ(inline_errors.size(), 2u);

    struct Case {
        const char* name;
        JobMode mode;
        bool ahead;  // read ahead and loaded now, else loaded in the background
    };
    for (const Case& c :
         {Case{"threads, read ahead", JobMode::Threads, true},
          Case{"threads, in the background", JobMode::Threads, false}, Case{"steps, read ahead", JobMode::Steps, true},
          Case{"steps, in the background", JobMode::Steps, false}}) {
        SCOPED_TRACE(c.name);
        set_job_mode(c.mode);
        TearDown();
        SetUp();
        set_job_mode(c.mode);
        LogCapture log;
        std::vector<std::string> errors;
        if (c.ahead) {
            engine->scenes().read_ahead("ModelsNamed");
            errors = engine->scenes().load_now("ModelsNamed");
        } else {
            auto load = engine->scenes().load_scene_async("ModelsNamed");
            for (int i = 0; i < 5000 && !load->is_done(); ++i) frames(1);
            ASSERT_TRUE(load->is_done());
            errors = engine->scenes().last_errors();
        }
        EXPECT_EQ(errors, inline_errors);
        const Model* drawn = drawn_by("/Prop");
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn, engine->assets().get<Model>("Test_Prop"));
        EXPECT_EQ(drawn, drawn_by("/Shelf/Prop Again"));
        expect_same_model(*drawn, *prop);
        ASSERT_TRUE(drawn_by("/Shelf/Figure"));
        expect_same_model(*drawn_by("/Shelf/Figure"), *figure);
    }
}

// Renderers of the scene before still point at their models: a model the library came to have
// while a read was under way (another scene loaded it) is kept, the one read dropped.
TEST_F(ModelReadingTest, AModelTheLibraryHasIsKeptForTheNextScene) {
    LogCapture log;
    auto load = engine->scenes().load_scene_async("ModelsNamed");
    engine->scenes().load_now("ModelsNamed");
    const Model* first = engine->assets().get<Model>("Test_Prop");
    ASSERT_TRUE(first);
    for (int i = 0; i < 5000 && !load->is_done(); ++i) frames(1);
    ASSERT_TRUE(load->is_done());
    EXPECT_EQ(engine->assets().get<Model>("Test_Prop"), first);
    EXPECT_EQ(drawn_by("/Prop"), first);
}

}  // namespace
}  // namespace hd::test
